/*
 * Checks a document's signed group for consistency and collects what breaks the rules. One
 * short-lived checker makes several passes: recursive ones test party numbers and access keys
 * wherever they stand, the others go to the places of totals, invoice, code and contingency.
 * Amounts are compared as whole cents, so equality is exact. The tree is only read, and a finding
 * in one pass does not stop the next; findings gather in one list in the order the passes run.
 */
#include "DocumentRules.h"

#include "AccessKey.h"
#include "CheckDigits.h"

#include <QSet>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <pugixml.hpp>

namespace {

QString text(const pugi::xml_node &n) { return QString::fromUtf8(n.text().get()).trimmed(); }

// Climbs from the element to the signed group, whose own name is left out, as in
// total/ICMSTot/vNF. A null node gives an empty path.
QString pathBelow(pugi::xml_node n, const pugi::xml_node &top) {
  QStringList parts;
  for (; n && n != top; n = n.parent()) parts.prepend(QString::fromUtf8(n.name()));
  return parts.join('/');
}

// Money as cents: the documents write amounts with two decimals at most.
qint64 cents(const QString &value) { return qint64(std::llround(value.toDouble() * 100)); }
// A missing element has empty text, which counts as 0 cents, so the sums below can add optional
// elements without testing for them. The rounding matters: 0.29 times 100 is 28.999999999999996 as
// a double, and cutting it off would give 28.
qint64 cents(const pugi::xml_node &n) { return cents(text(n)); }
QString money(qint64 c) { return QString::number(double(c) / 100, 'f', 2); }

// The step is taken modulo 10, so 89012345 counts as a sequence that runs over from 9 to 0, and
// 11111111 as one repeated digit. Both flags start true and a single differing pair clears them.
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

  // The order of the calls is the order of the result. The list is never cleared, so a checker
  // serves one run.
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

  // Goes down to the leaves, the elements without child elements, and tests them by how their name
  // starts, so a party is reached at whatever depth it stands. Empty leaves are passed over.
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

  // Each item's goods value is its commercial and its taxable quantity at their unit prices,
  // within a cent either way.
  void itemValues() {
    for (pugi::xml_node det = top.child("det"); det; det = det.next_sibling("det")) {
      const pugi::xml_node prod = det.child("prod");
      if (text(prod.child("indTot")) == "0" || !prod.child("qCom")) continue;
      const qint64 vProd = cents(prod.child("vProd"));
      // The same test runs on both pairs of quantity and unit price; an item that lacks either
      // element of a pair skips that pair.
      for (const auto &[rule, q, v] : {std::tuple{"qCom", "qCom", "vUnCom"}, std::tuple{"qTrib", "qTrib", "vUnTrib"}}) {
        if (!prod.child(q) || !prod.child(v)) continue;
        const double product = text(prod.child(q)).toDouble() * text(prod.child(v)).toDouble();
        // The product is rounded once, after multiplying, because quantities and unit prices may
        // have more than two decimals. For example 3 x 0.3333 is 0.9999, which rounds to 100
        // cents, so a vProd of 0.99, 1.00 or 1.01 passes.
        if (std::llabs(vProd - std::llround(product * 100)) > 1)
          add(rule, prod.child("vProd"), text(prod.child("vProd")),
              QString("%1 x %2 (%3 x %4), %5, com tolerância de 0,01")
                  .arg(q, v, text(prod.child(q)), text(prod.child(v)), QString::number(product, 'f', 2)));
      }
    }
  }

  // The ICMS, ST, IPI, freight, insurance, discount and DIFAL totals are the sums of the items'.
  void taxTotals(const pugi::xml_node &tot) {
    struct Sum {
      const char *total, *group, *item;
    };
    // Each row pairs a total with the item group and the element that add up to it. The names are
    // not always the same: the total vST gathers the items' vICMSST.
    static const Sum sums[] = {{"vBC", "ICMS", "vBC"},           {"vICMS", "ICMS", "vICMS"},
                               {"vBCST", "ICMS", "vBCST"},       {"vST", "ICMS", "vICMSST"},
                               {"vIPI", "IPI", "vIPI"},          {"vFrete", "prod", "vFrete"},
                               {"vSeg", "prod", "vSeg"},         {"vDesc", "prod", "vDesc"},
                               {"vICMSUFDest", "ICMSUFDest", "vICMSUFDest"},
                               {"vFCPUFDest", "ICMSUFDest", "vFCPUFDest"},
                               {"vICMSUFRemet", "ICMSUFDest", "vICMSUFRemet"}};
    for (const Sum &sum : sums) {
      // A total the document leaves out is not compared, even if its items hold values.
      if (!tot.child(sum.total)) continue;
      qint64 items = 0;
      for (pugi::xml_node det = top.child("det"); det; det = det.next_sibling("det")) {
        const QByteArray group(sum.group);
        pugi::xml_node g = group == "prod" ? det.child("prod") : det.child("imposto").child(sum.group);
        // ICMS and IPI hold their values one level down (ICMS00, IPITrib …)
        if (group == "ICMS" || group == "IPI")
          for (pugi::xml_node c = g.first_child(); c; c = c.next_sibling())
            items += cents(c.child(sum.item));
        else
          items += cents(g.child(sum.item));
      }
      // There is no tolerance here: items with 18.00 and 7.20 make 2520 cents, and only a total of
      // 25.20 matches.
      if (items != cents(tot.child(sum.total)))
        add(sum.total, tot.child(sum.total), text(tot.child(sum.total)),
            QString("a soma do %1 dos itens, %2").arg(sum.item, money(items)));
    }
  }

  // A recipient without a state registration (indIEDest 9) in Brazil buys as a final consumer; one of
  // another state, in a taxed sale, has the destination's share (ICMSUFDest), which only he has.
  void consumer() {
    const QString indIEDest = text(top.child("dest").child("indIEDest"));
    const QString indFinal = text(top.child("ide").child("indFinal"));
    // a buyer abroad (idDest 3) is no contributor and still need not be a final consumer
    if (indIEDest == "9" && indFinal != "1" && text(top.child("ide").child("idDest")) != "3")
      add("indFinal", top.child("ide").child("indFinal"), indFinal,
          "indFinal 1 (consumidor final) para o destinatário não contribuinte (indIEDest 9)");
    const bool interstate = text(top.child("ide").child("idDest")) == "2";
    const bool consumer = interstate && indIEDest == "9" && indFinal == "1";
    for (pugi::xml_node det = top.child("det"); det; det = det.next_sibling("det")) {
      const pugi::xml_node imposto = det.child("imposto");
      qint64 icms = 0;
      // The sum runs over whatever variant stands inside ICMS, so the variants need not be known
      // by name. An item whose vICMS is absent or zero gives 0 and is not asked for the
      // destination's share.
      for (pugi::xml_node c = imposto.child("ICMS").first_child(); c; c = c.next_sibling()) icms += cents(c.child("vICMS"));
      const pugi::xml_node difal = imposto.child("ICMSUFDest");
      // The order of the branches matters: first a group that is missing, then one that should not
      // be there, and only a group that belongs there has its rate looked at. A missing group has
      // no path of its own, so the finding points at imposto.
      if (consumer && icms > 0 && !difal)
        add("ICMSUFDest", imposto, QString(), "o grupo ICMSUFDest do item vendido a consumidor final de outro estado");
      else if (!consumer && difal)
        add("ICMSUFDestIndevido", difal, QString(), "nenhum grupo ICMSUFDest fora da venda a consumidor final de outro estado");
      else if (difal) {
        // Compared as numbers, so 4, 4.00 and 4.0000 are the same rate; an absent rate reads as 0
        // and is reported.
        const QString inter = text(difal.child("pICMSInter"));
        if (inter.toDouble() != 4 && inter.toDouble() != 7 && inter.toDouble() != 12)
          add("pICMSInter", difal.child("pICMSInter"), inter, "a alíquota interestadual 4, 7 ou 12");
      }
    }
  }

  void totals() {
    const pugi::xml_node tot = top.child("total").child("ICMSTot");
    itemValues();
    consumer();
    // The two calls above look only at items, recipient and ide, so they run even when the
    // document has no ICMSTot; all that follows needs it.
    if (!tot) return;
    taxTotals(tot);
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
    // Built from the totals as the document states them, not from the item sums, so a wrong vProd
    // total is reported by its own rule and still used here. With vProd 100.00, vDesc 10.00, vST
    // 5.00, vFrete 8.00 and vIPI 2.00 it is 10000 - 1000 + 500 + 800 + 200 = 10500 cents, and vNF
    // must be 105.00.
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
    // Stays true only while each detPag is of form 90; one payment of another form brings the
    // comparison back for the whole note.
    bool withoutPayment = true;
    for (pugi::xml_node det = pag.child("detPag"); det; det = det.next_sibling("detPag")) {
      paid += cents(det.child("vPag"));
      withoutPayment = withoutPayment && text(det.child("tPag")) == "90";
    }
    // Payments of 120.00 with a vTroco of 15.00 settle a vNF of 105.00. An absent vTroco counts as
    // no change.
    if (!withoutPayment && paid - cents(pag.child("vTroco")) != t("vNF"))
      add("vPag", pag.child("detPag").child("vPag"), money(paid),
          "pagamentos (vPag) que, menos o troco (vTroco " + money(cents(pag.child("vTroco"))) +
              "), sejam o total da nota vNF " + money(t("vNF")));
  }

  void invoice() {
    // Searched through the whole tree rather than by a fixed path, so the same code finds cobr at
    // whatever depth a document holds it.
    const pugi::xml_node cobr = top.find_node([](const pugi::xml_node &n) { return QByteArray(n.name()) == "cobr"; });
    if (!cobr) return;
    const pugi::xml_node fat = cobr.child("fat");
    // Needs both vOrig and vLiq, while an absent vDesc is a discount of 0: 500.00 less 20.00 must
    // give 480.00.
    if (fat.child("vOrig") && fat.child("vLiq") &&
        cents(fat.child("vOrig")) - cents(fat.child("vDesc")) != cents(fat.child("vLiq")))
      add("vLiq", fat.child("vLiq"), text(fat.child("vLiq")),
          "o valor original menos o desconto (vOrig - vDesc), " +
              money(cents(fat.child("vOrig")) - cents(fat.child("vDesc"))));
    // The instalments are compared with the stated vLiq, not with vOrig less vDesc, and an invoice
    // without any dup is left alone.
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
      // Only values of exactly 44 characters are tested: the check digit worked out from the first
      // 43 must equal the last one. Other lengths are passed over here.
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
    // Compared as numbers, so leading zeros do not hide a match: the code 00001234 equals the
    // number 1234. A code that fails this test is not also tested as a sequence, so it gives one
    // finding at most.
    if (value.toLongLong() == text(ide.child(numberTag)).toLongLong())
      add("codigo", ide.child(codeTag), value, QString("um código aleatório diferente do número ") + numberTag);
    else if (trivialCode(value))
      add("codigo", ide.child(codeTag), value, "um código aleatório, nem um dígito repetido nem dígitos em sequência");
  }

  void contingency() {
    if (document == "MDFe") return;  // the manifest's layout has no dhCont nor xJust
    const pugi::xml_node ide = top.child("ide");
    // Anything but 1 counts as contingency, an absent tpEmis included.
    const bool normal = text(ide.child("tpEmis")) == "1";
    for (const char *tag : {"dhCont", "xJust"}) {
      const QString value = text(ide.child(tag));
      // The element may be missing altogether, and a null node would give add an empty path, so
      // this path is written out by hand. In the opposite case below the element exists and add
      // can work the path out.
      if (!normal && value.isEmpty())
        out.push_back({"contingencia", QString("ide/") + tag, value,
                       "que um documento em contingência (tpEmis " + text(ide.child("tpEmis")) +
                           ") diga quando e por que entrou nela"});
      else if (normal && !value.isEmpty())
        add("contingencia", ide.child(tag), value,
            QString("nenhum ide/") + tag + " num documento de emissão normal (tpEmis 1)");
    }
  }

  // A reference, not a copy: the caller's node must outlive the checker. CheckDocumentRules keeps
  // to this by using the checker up within a single expression.
  const pugi::xml_node &top;
  const QString document;
  std::vector<TDocumentRuleViolation> out;
};

}  // namespace

std::vector<TDocumentRuleViolation> CheckDocumentRules(const pugi::xml_node &signedGroup, const QString &document) {
  return TChecker(signedGroup, document).Run();
}
