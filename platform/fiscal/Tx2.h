#pragma once
// The TX2 text: the fiscal kit's line format from which the documents are built.
//
// A line is a command or a field "name=value" (split at the first "="; the value is
// trimmed). Commands and names are compared without regard to case:
//  - "INCLUIRx" opens the block x and "SALVARx" closes it ("INCLUIR"/"SALVAR" the
//    block with the empty name); "INCLUIRPARTE=x"/"SALVARPARTE=x" open and close the
//    block "PARTE=x". Blocks nest; a closing line must name the innermost open block.
//  - Control lines (Formato, NumLote, idLote, versao, ignorarmodo, Impressora, the
//    e-mail lines, padrao, nomecidade) are instructions to the component: they are kept
//    apart from the fields wherever they stand and never become XML.
// Blank lines are skipped. A value holding a control character (below U+0020, or U+007F)
// raises EspdTx2Error naming the line and the field. A field or a closing line outside
// any block, a block left open at the end, a closing line for another block and blocks
// nested deeper than kMaxNestingDepth (ReaderLimits.h, as for XML and JSON) raise
// EspdTx2Error naming the line number and the block.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

struct TTx2Field {
  QString Name;   // as written
  QString Value;  // trimmed
  int Line = 0;   // 1-based line of the text
};

struct TTx2Block {
  QString Name;  // upper case: "", "ITEM", "COBRANCA", "PARTE=DI", "ENVIMDFE", ...
  int Line = 0;
  std::vector<TTx2Field> Fields;
  std::vector<TTx2Block> Children;
  // The field of this block with this name (any case); null when absent.
  const TTx2Field *Field(const QString &name) const;
};

struct TTx2Control {
  QString Name;
  QString Value;
};

struct TTx2Text {
  std::vector<TTx2Block> Blocks;       // the top-level blocks in text order
  std::vector<TTx2Control> Controls;
  // Per control, the top-level block it stands in or follows; -1 before every
  // block (a control of the lot).
  std::vector<int> ControlPlace;
};

bool IsTx2ControlName(const QString &name);
TTx2Text ParseTx2(const QString &text);
