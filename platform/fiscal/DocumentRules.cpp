#include "DocumentRules.h"

#include "AccessKey.h"
#include "CheckDigits.h"

#include <QSet>
#include <cmath>
#include <pugixml.hpp>

namespace {

QString text(const pugi::xml_node &n) { return QString::fromUtf8(n.text().get()).trimmed(); }

QString pathBelow(pugi::xml_node n, const pugi::xml_node &top) {
  QStringList parts;
  for (; n && n != top; n = n.parent()) parts.prepend(QString::fromUtf8(n.name()));
  return parts.join('/');
}

// Money as cents: the documents write amounts with two decimals at most.
qint64 cents(const QString &value) { return qint64(std::llround(value.toDouble() * 100)); }
qint64 cents(const pugi::xml_node &n) { return cents(text(n)); }
QString money(qint64 c) { return QString::number(double(c) / 100, 'f', 2); }

bool trivialCode(const QString &code) {
  bool same = true, counting = true;
  for (int i = 1; i < code.size(); ++i) {
    same = same && code[i] == code[0];
    counting = counting && code[i].digitValue() == (code[i - 1].digitValue() + 1) % 10;
  }
  return same || counting;
}

class TChecker {
public:
  TChecker(const pugi::xml_node &top, const QString &document) : top(top), document(document) {}

  std::vector<TDocumentRuleViolation> Run() {
    parties(top);
    if (document == "NFe") totals();
    invoice();
    keys(top);
    code();
    contingency();
    return out;
  }

private:
  void add(const QString &rule, const pugi::xml_node &n, const QString &value, const QString &wanted) {
    out.push_back({rule, pathBelow(n, top), value, wanted});
  }

  void parties(const pugi::xml_node &n) {
    static const TCheckCGC cnpj;
    static const TCheckCPF cpf;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) continue;
      const QString name = QString::fromUtf8(c.name());
      if (name == "Signature") continue;
      if (!c.find_child([](const pugi::xml_node &x) { return x.type() == pugi::node_element; })) {
        const QString value = text(c);
        if (value.isEmpty()) continue;
        if (name.startsWith("CNPJ") && !(document == "CTe" && value == QString(14, '0')) && !cnpj.Check(value))
          add("CNPJ", c, value, "um CNPJ cujos dígitos verificadores confiram com os doze primeiros");
        else if (name.startsWith("CPF") && !cpf.Check(value))
          add("CPF", c, value, "um CPF cujos dígitos verificadores confiram com os nove primeiros");
      } else {
        parties(c);
      }
    }
  }

  void totals() {
    const pugi::xml_node tot = top.child("total").child("ICMSTot");
    if (!tot) return;
    qint64 items = 0;
    for (pugi::xml_node det = top.child("det"); det; det = det.next_sibling("det"))
      if (text(det.child("prod").child("indTot")) != "0") items += cents(det.child("prod").child("vProd"));
    if (items != cents(tot.child("vProd")))
      add("vProd", tot.child("vProd"), text(tot.child("vProd")),
          "a soma do vProd dos itens (indTot 1), " + money(items));
    const auto t = [&](const char *tag) { return cents(tot.child(tag)); };
    // Relieved ICMS lowers the total only where the item says it does (indDeduzDeson 1).
    qint64 deducted = 0;
    for (pugi::xml_node det = top.child("det"); det; det = det.next_sibling("det"))
      for (pugi::xml_node icms = det.child("imposto").child("ICMS").first_child(); icms; icms = icms.next_sibling())
        if (text(icms.child("indDeduzDeson")) == "1") deducted += cents(icms.child("vICMSDeson"));
    const qint64 vNF = t("vProd") - t("vDesc") - deducted + t("vST") + t("vFCPST") + t("vFrete") + t("vSeg") +
                       t("vOutro") + t("vII") + t("vIPI") + t("vIPIDevol") +
                       cents(top.child("total").child("ISSQNtot").child("vServ"));
    if (vNF != t("vNF"))
      add("vNF", tot.child("vNF"), text(tot.child("vNF")),
          "vProd - vDesc - vICMSDeson (deduzido) + vST + vFCPST + vFrete + vSeg + vOutro + vII + vIPI + vIPIDevol + "
          "vServ, " +
              money(vNF));
    const pugi::xml_node pag = top.child("pag");
    if (!pag) return;
    qint64 paid = 0;
    bool withoutPayment = true;
    for (pugi::xml_node det = pag.child("detPag"); det; det = det.next_sibling("detPag")) {
      paid += cents(det.child("vPag"));
      withoutPayment = withoutPayment && text(det.child("tPag")) == "90";
    }
    if (!withoutPayment && paid - cents(pag.child("vTroco")) != t("vNF"))
      add("vPag", pag.child("detPag").child("vPag"), money(paid),
          "pagamentos (vPag) que, menos o troco (vTroco " + money(cents(pag.child("vTroco"))) +
              "), sejam o total da nota vNF " + money(t("vNF")));
  }

  void invoice() {
    const pugi::xml_node cobr = top.find_node([](const pugi::xml_node &n) { return QByteArray(n.name()) == "cobr"; });
    if (!cobr) return;
    const pugi::xml_node fat = cobr.child("fat");
    if (fat.child("vOrig") && fat.child("vLiq") &&
        cents(fat.child("vOrig")) - cents(fat.child("vDesc")) != cents(fat.child("vLiq")))
      add("vLiq", fat.child("vLiq"), text(fat.child("vLiq")),
          "o valor original menos o desconto (vOrig - vDesc), " +
              money(cents(fat.child("vOrig")) - cents(fat.child("vDesc"))));
    if (!fat.child("vLiq") || !cobr.child("dup")) return;
    qint64 dups = 0;
    for (pugi::xml_node dup = cobr.child("dup"); dup; dup = dup.next_sibling("dup")) dups += cents(dup.child("vDup"));
    if (dups != cents(fat.child("vLiq")))
      add("vDup", cobr.child("dup").child("vDup"), money(dups),
          "duplicatas (vDup) que somem o valor líquido da fatura vLiq " + text(fat.child("vLiq")));
  }

  void keys(const pugi::xml_node &n) {
    static const QSet<QString> names{"refNFe", "refNFeSig", "refCTe", "chave", "chCTe", "chCte", "chNFe", "chMDFe",
                                     "chCTeMultimodal"};
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element || QByteArray(c.name()) == "Signature") continue;
      const QString value = text(c);
      if (names.contains(QString::fromUtf8(c.name())) && value.size() == 44 &&
          value.right(1).toInt() != AccessKeyCheckDigit(value.left(43)))
        add("chave", c, value,
            "uma chave cujo dígito verificador seja " + QString::number(AccessKeyCheckDigit(value.left(43))));
      keys(c);
    }
  }

  void code() {
    const pugi::xml_node ide = top.child("ide");
    const char *codeTag = document == "NFe" ? "cNF" : document == "CTe" ? "cCT" : "cMDF";
    const char *numberTag = document == "NFe" ? "nNF" : document == "CTe" ? "nCT" : "nMDF";
    const QString value = text(ide.child(codeTag));
    if (value.isEmpty()) return;
    if (value.toLongLong() == text(ide.child(numberTag)).toLongLong())
      add("codigo", ide.child(codeTag), value, QString("um código aleatório diferente do número ") + numberTag);
    else if (trivialCode(value))
      add("codigo", ide.child(codeTag), value, "um código aleatório, nem um dígito repetido nem dígitos em sequência");
  }

  void contingency() {
    if (document == "MDFe") return;  // the manifest's layout has no dhCont nor xJust
    const pugi::xml_node ide = top.child("ide");
    const bool normal = text(ide.child("tpEmis")) == "1";
    for (const char *tag : {"dhCont", "xJust"}) {
      const QString value = text(ide.child(tag));
      if (!normal && value.isEmpty())
        out.push_back({"contingencia", QString("ide/") + tag, value,
                       "que um documento em contingência (tpEmis " + text(ide.child("tpEmis")) +
                           ") diga quando e por que entrou nela"});
      else if (normal && !value.isEmpty())
        add("contingencia", ide.child(tag), value,
            QString("nenhum ide/") + tag + " num documento de emissão normal (tpEmis 1)");
    }
  }

  const pugi::xml_node &top;
  const QString document;
  std::vector<TDocumentRuleViolation> out;
};

}  // namespace

std::vector<TDocumentRuleViolation> CheckDocumentRules(const pugi::xml_node &signedGroup, const QString &document) {
  return TChecker(signedGroup, document).Run();
}
