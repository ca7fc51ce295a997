#pragma once

#include "variants/variant.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <ostream>

// Failures show Chinese texts as text.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

// The Chinese texts, as program-zh loads them at start-up (its own and Qt's), for as long as this
// lives.
class ZhTranslation
{
public:
    ZhTranslation()
    {
        m_ownLoaded = m_own.load(variant().translationFile());
        if (m_ownLoaded)
            QCoreApplication::installTranslator(&m_own);
        if (m_qt.load(QStringLiteral("qtbase_") + variant().qtLocale(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
    }
    ~ZhTranslation()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_own);
    }
    ZhTranslation(const ZhTranslation &) = delete;
    ZhTranslation &operator=(const ZhTranslation &) = delete;

    bool loaded() const { return m_ownLoaded; }

private:
    QTranslator m_own;
    QTranslator m_qt;
    bool m_ownLoaded = false;
};
