// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drev.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <sys/statvfs.h>

namespace platform {

namespace {
// Matches exact type names; a type not listed, such as "overlay", is kept in the list.
bool erKernefs(const QByteArray &fs)
{
    static const QSet<QByteArray> kerne = {
        "proc", "sysfs", "devpts", "cgroup", "cgroup2", "securityfs", "debugfs", "tracefs",
        "mqueue", "pstore", "bpf", "autofs", "fusectl", "configfs", "hugetlbfs", "binfmt_misc",
        "devtmpfs", "efivarfs", "nsfs", "rpc_pipefs", "squashfs", "selinuxfs", "ramfs"};
    return kerne.contains(fs);
}

bool erNetvaerk(const QByteArray &fs)
{
    static const QSet<QByteArray> net = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "sshfs",
                                         "fuse.sshfs", "9p", "afs", "ceph", "glusterfs",
                                         "fuse.rclone", "davfs", "fuse.davfs2"};
    return net.contains(fs);
}

// Whether the block device (as /dev/sdb1) belongs to a disk the kernel calls removable.
bool erFlytbar(const QByteArray &device)
{
    // Only device paths count; a volume whose device is a name such as "tmpfs" is never removable.
    if (!device.startsWith("/dev/"))
        return false;
    // The canonical path resolves links such as /dev/disk/by-uuid/... to the real node, so for
    // /dev/sdb1 dev becomes "sdb1".
    QString dev = QFileInfo(QFile::decodeName(device)).canonicalFilePath();
    dev = dev.mid(dev.lastIndexOf(u'/') + 1);
    if (dev.isEmpty())
        return false;
    // A partition's folder lies inside its disk's folder in /sys/class/block.
    const QString sys = QFileInfo(QStringLiteral("/sys/class/block/") + dev).canonicalFilePath();
    // Walks upward from the partition's folder: the sdb1 folder has no removable file, but its
    // parent folder sdb does. The first file found decides, and the walk stops at "/".
    for (QString d = sys; d.size() > 1; d = QFileInfo(d).path()) {
        QFile f(d + QStringLiteral("/removable"));
        if (f.open(QIODevice::ReadOnly))
            return f.readAll().trimmed() == "1";
    }
    return false;
}

Drev lavDrev(const QStorageInfo &s)
{
    Drev d;
    d.rod = s.rootPath();
    const QByteArray fs = s.fileSystemType();
    d.filsystem = QString::fromLatin1(fs);
    d.etiket = s.displayName();
    // With no label the display name equals the root, so the last folder name is used instead:
    // "/media/usb" gives "usb", and "/" gives "System".
    if (d.etiket == d.rod)
        d.etiket = d.rod == QStringLiteral("/") ? QStringLiteral("System") : QFileInfo(d.rod).fileName();
    d.klar = s.isValid() && s.isReady();
    d.kapacitet = qMax<qint64>(0, s.bytesTotal());
    d.ledig = qMax<qint64>(0, s.bytesAvailable());
    struct statvfs st;
    // statvfs values replace those of QStorageInfo when available, and the f_blocks >= f_bfree
    // check keeps the unsigned subtraction from wrapping. For example, f_blocks 1000, f_bfree 300,
    // f_bavail 250 and f_frsize 4096 give kapacitet 4096000, ledig 1024000 and brugt 2867200.
    if (d.klar && ::statvfs(QFile::encodeName(d.rod).constData(), &st) == 0 && st.f_blocks >= st.f_bfree) {
        const qint64 blok = st.f_frsize ? qint64(st.f_frsize) : qint64(st.f_bsize);
        d.kapacitet = qint64(st.f_blocks) * blok;
        d.ledig = qint64(st.f_bavail) * blok;
        d.brugt = qint64(st.f_blocks - st.f_bfree) * blok;
    } else {
        // The fallback counts reserved blocks as free through bytesFree, and is clamped at 0.
        d.brugt = qMax<qint64>(0, s.bytesTotal() - s.bytesFree());
    }
    const QByteArray dev = s.device();
    // The first match wins: network, then tmpfs, then optical by device or file system, and only
    // then the sysfs lookup for removable disks.
    if (erNetvaerk(fs))
        d.type = DrevType::Netvaerk;
    else if (fs == "tmpfs")
        d.type = DrevType::Ram;
    else if (dev.startsWith("/dev/sr") || fs == "iso9660" || fs == "udf")
        d.type = DrevType::Cdrom;
    else if (erFlytbar(dev))
        d.type = DrevType::Flytbar;
    else
        d.type = DrevType::Lokal;
    return d;
}
}

QList<Drev> drevListe()
{
    QList<Drev> list;
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || erKernefs(s.fileSystemType()))
            continue;
        list << lavDrev(s);
    }
    return list;
}

Drev drevFor(const QString &path)
{
    QString p = path;
    // Climbs to the nearest existing ancestor: "/media/usb/ny/fil" with ny missing becomes
    // "/media/usb". At "/", path() returns "/" itself, so p becomes empty and the root is used.
    while (!p.isEmpty() && !QFileInfo::exists(p))
        p = QFileInfo(p).path() == p ? QString() : QFileInfo(p).path();
    return lavDrev(QStorageInfo(p.isEmpty() ? QDir::rootPath() : p));
}

QString drevMenuTekst(const Drev &d)
{
    switch (d.type) {
    case DrevType::Flytbar:
    case DrevType::Lokal:
        return d.etiket + QStringLiteral(" (") + d.rod + u')';
    case DrevType::Cdrom:
        return QStringLiteral("Diskdrev(") + d.rod + u')';
    default:
        // Ram, network and unknown volumes give an empty caption.
        return {};
    }
}

QString drevTypeTekst(DrevType type)
{
    switch (type) {
    case DrevType::Flytbar: return QStringLiteral("Flytbar disk");
    case DrevType::Lokal: return QStringLiteral("Lokal disk");
    case DrevType::Netvaerk: return QStringLiteral("Fjern disk");
    case DrevType::Cdrom: return QStringLiteral("CD ROM disk");
    case DrevType::Ram: return QStringLiteral("RAM disk");
    default: return {};
    }
}

qint64 drevStoerrelse(const Drev &d)
{
    // Excludes the blocks kept for the administrator, since brugt + ledig leaves them out.
    return d.brugt + d.ledig;
}

int brugtProcent(const Drev &d)
{
    // For example, brugt 2867200 and ledig 1024000 give i_alt 3891200, and (286720000 + 3891199) /
    // 3891200 = 74, while the exact share is 73.7 %.
    const qint64 i_alt = drevStoerrelse(d);
    if (i_alt <= 0)
        return 0;
    // Rounded up as df does: a volume with anything in use never shows 0 %.
    return int((d.brugt * 100 + i_alt - 1) / i_alt);
}

}
