#pragma once
// The packed form the authorities use for documents inside messages (docZip, the
// synchronous receptions): base64 of a gzip stream. UnpackDocZip (platform/net,
// SupplierXML.h) is the way back.
#include <QByteArray>

QByteArray PackDocZip(const QByteArray &data);
