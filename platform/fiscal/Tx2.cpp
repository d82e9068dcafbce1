/*
 * Turns TX2 text into a tree of blocks in one pass over its lines, without recursion. Blocks still
 * being read wait on a stack; a closing line moves the innermost one into its parent, or into the
 * result when the stack is empty. Control lines go to a separate list with the index of their
 * top-level block, which ConvertTx2 later uses to hand them to documents. The first broken rule
 * throws, so no partial result comes back.
 */
#include "Tx2.h"

#include "FiscalError.h"
#include "ReaderLimits.h"

namespace {

// Entries must stay in lower case, because IsTx2ControlName lowers the name before looking it up.
const QStringList controlNames = {"formato", "numlote", "idlote", "versao", "ignorarmodo", "impressora",
                                  "emaildestinatario", "emailcc", "emailcco", "assunto", "texto", "anexapdf",
                                  "padrao", "nomecidade"};

}  // namespace

// When a name is repeated the first one wins. The pointer leads into Fields and is good only while
// that vector is unchanged.
const TTx2Field *TTx2Block::Field(const QString &name) const {
  for (const TTx2Field &f : Fields)
    if (f.Name.compare(name, Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

bool IsTx2ControlName(const QString &name) { return controlNames.contains(name.trimmed().toLower()); }

TTx2Text ParseTx2(const QString &text) {
  TTx2Text out;
  std::vector<TTx2Block> open;  // innermost last
  const QStringList lines = text.split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    const int lineNo = i + 1;
    const QString line = lines[i].trimmed();
    if (line.isEmpty()) continue;
    const QString upper = line.toUpper();
    const int eq = line.indexOf('=');
    QString name = eq < 0 ? line : line.left(eq).trimmed();
    const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
    const QString upperName = name.toUpper();

    QString opens, closes;
    bool isCommand = false;
    // Tested before the plain prefixes, which require a line without "=". So "INCLUIRPARTE=di"
    // opens "PARTE=DI", "IncluirItem" opens "ITEM", and any other name with "=" goes on as a
    // field.
    if (upperName == "INCLUIRPARTE" || upperName == "SALVARPARTE") {
      (upperName == "INCLUIRPARTE" ? opens : closes) = "PARTE=" + value.toUpper();
      isCommand = true;
    } else if (eq < 0 && upper.startsWith("INCLUIR")) {
      opens = upper.mid(7);
      isCommand = true;
    } else if (eq < 0 && upper.startsWith("SALVAR")) {
      closes = upper.mid(6);
      isCommand = true;
    }
    // Tests null, not empty: a bare "SALVAR" leaves closes empty but not null, and must still
    // close the block with the empty name.
    if (isCommand && !closes.isNull()) {
      if (open.empty() || open.back().Name != closes)
        throw EspdTx2Error(QString("TX2 linha %1: \"%2\" fecha um bloco que não foi aberto").arg(lineNo).arg(line));
      TTx2Block done = std::move(open.back());
      open.pop_back();
      if (open.empty())
        out.Blocks.push_back(std::move(done));
      else
        open.back().Children.push_back(std::move(done));
      continue;
    }
    if (isCommand) {
      // Checked before the push, so exactly kMaxNestingDepth open blocks are accepted.
      if (open.size() == size_t(kMaxNestingDepth))
        throw EspdTx2Error(QString("TX2 linha %1: blocos aninhados em mais de %2 níveis").arg(lineNo).arg(kMaxNestingDepth));
      TTx2Block b;
      b.Name = opens;
      b.Line = lineNo;
      open.push_back(std::move(b));
      continue;
    }
    if (eq < 0)
      throw EspdTx2Error(QString("TX2 linha %1: \"%2\" não é comando nem campo").arg(lineNo).arg(line));
    // Trimming has already removed a tab or carriage return at the ends; a tab inside the value is
    // refused as U+0009. Control lines pass through this check too.
    for (QChar c : value)
      if (c.unicode() < 0x20 || c.unicode() == 0x7f)
        throw EspdTx2Error(QString("TX2 linha %1: o valor do campo %2 traz o caractere de controle U+%3")
                               .arg(lineNo)
                               .arg(name)
                               .arg(c.unicode(), 4, 16, QChar('0')));
    if (IsTx2ControlName(name)) {
      // Controls and ControlPlace must grow together, since they are read with one index. After
      // two finished blocks, a control outside gets 1 and one inside the third block gets 2, the
      // index that block takes when it closes.
      out.Controls.push_back({name, value});
      // A control inside a block belongs to the top-level block being built; one
      // outside follows the last finished block, or the lot when there is none.
      out.ControlPlace.push_back(open.empty() ? static_cast<int>(out.Blocks.size()) - 1
                                              : static_cast<int>(out.Blocks.size()));
      continue;
    }
    if (open.empty())
      throw EspdTx2Error(QString("TX2 linha %1: o campo %2 está fora de qualquer bloco").arg(lineNo).arg(name));
    open.back().Fields.push_back({name, value, lineNo});
  }
  // Names the innermost open block, the one whose closing line was due first.
  if (!open.empty())
    throw EspdTx2Error(QString("TX2: o bloco \"%1\" aberto na linha %2 não é fechado")
                           .arg(open.back().Name.isEmpty() ? QString("INCLUIR") : "INCLUIR" + open.back().Name)
                           .arg(open.back().Line));
  return out;
}
