/*
 * Writing returns true only when the file opened and every byte was written; a file that cannot be
 * opened reads back empty.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole-file helpers for tests.
inline bool writeTestFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

inline QByteArray readTestFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
