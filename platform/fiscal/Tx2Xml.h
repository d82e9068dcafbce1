#pragma once
// TX2 text -> XML of the fiscal documents, through a layout table (Layout.h).
//
// Each TX2 field is placed at the element its name (tag_ID, any case) points to in
// the table; the element's name and case come from the table. Groups are made as
// the fields need them; a repeating group gets a new instance in every TX2 block
// that writes into it (or that the table maps to it), and a choice group is the
// first alternative whose selector holds for the fields of the block and of the
// blocks around it. Blank values, like absent ones, make no element. Accented
// letters become plain letters. The XML is UTF-8 and unindented, without a
// declaration, one root element per document, in the published element order.
//
// Refused with EspdTx2Error: a field the table does not know (line and field), a
// field of an older layout with a value, a field that has no place in the group its
// selector chose, a choice whose selector matches no group.
#include "Layout.h"
#include "Tx2.h"

#include <QString>
#include <vector>

struct TTx2Document {
  QString Xml;    // the document's root element, unsigned
  QString Id;     // the Id attribute of the signed group ("NFe3524...")
  int FirstLine = 0;
  QList<TTx2Control> Controls;  // the document's control lines (and the lot's)
  QString Control(const QString &name) const;
};

// Every document of the text; a text with no document raises EspdTx2Error.
std::vector<TTx2Document> ConvertTx2(const TLayout &layout, const TTx2Text &text);

// The plain letters of the accented ones the tax authorities refuse ("ç" -> "c",
// "º" -> "o"); other characters stay.
QString RemoveAccents(const QString &text);
