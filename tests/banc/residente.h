#pragma once
// Resident memory of the process, shared by the benchmarks.
#include <QByteArray>
#include <QFile>
#include <QList>

#include <unistd.h>

// Resident memory of the process, in KiB (-1 when unknown).
inline long residente()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> champs = f.readAll().split(' ');
    return champs.size() > 1 ? champs.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}
