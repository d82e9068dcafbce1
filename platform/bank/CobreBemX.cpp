/*
 * Stands in for a late-bound billing component: callers name members by text, and static class
 * tables decide which names exist and what may be done with them. The account is the root of a
 * tree of objects that store assigned values, create sub-objects on first use and send a line per
 * assignment, Add or Clear to the account's Anota. Nothing is computed while the tree is filled.
 * Printing, PDF output and validation all walk the collected documents, join them with the
 * account's section of an ini file and hand each to a TgbTitulo. CodigoCedente must therefore be
 * set, and a document added, before any of these runs.
 */
#include "CobreBemX.h"

#include "IniFiles.h"
#include "Workstation.h"
#include "gbBoleto.h"

#include <QFileInfo>

namespace {

// The kind decides which access works. A kSecret member is set and read like a kProp but masked in
// the log. A kComputed member can be read through Get but not Set, and a kMethod is reachable
// through Call alone.
enum TKind { kProp, kSecret, kObject, kCollection, kMethod, kComputed };

}  // namespace

// The spelling of name is the canonical one: lookups ignore case, but storage and log use this
// text. Entries of kind kObject or kCollection must have cls filled, because Obj dereferences it
// without a test.
struct TOleMember {
  const char *name;
  TKind kind;
  const TOleClass *cls = nullptr;  // of a sub-object or collection
};

// A class with item set is a collection and accepts Add and Clear; with item null both throw. The
// tables point to each other by address, so they are defined from the leaves up to the account.
struct TOleClass {
  const char *name;
  std::vector<TOleMember> members;
  const TOleClass *item = nullptr;  // collections: the class of their items
};

namespace {

// ---- the classes, as the component publishes them --------------------------------

const TOleClass kEmailFrom{"EmailFrom", {{"Endereco", kProp}, {"Nome", kProp}}};
const TOleClass kPadroesEmail{"PadroesEmail", {{"Assunto", kProp}, {"EmailFrom", kObject, &kEmailFrom}, {"FormaEnvio", kProp}}};
const TOleClass kSMTP{"SMTP", {{"Servidor", kProp}, {"Porta", kProp}, {"Usuario", kSecret}, {"Senha", kSecret}}};
const TOleClass kPadroesBoletoEmail{"PadroesBoletoEmail",
                                    {{"SMTP", kObject, &kSMTP},
                                     {"URLImagensCodigoBarras", kProp},
                                     {"URLLogotipo", kProp},
                                     {"PadroesEmail", kObject, &kPadroesEmail}}};
const TOleClass kPadroesBoletoImpresso{"PadroesBoletoImpresso",
                                       {{"LayoutBoleto", kProp},
                                        {"HTMLReciboPersonalizado", kProp},
                                        {"CaminhoImagensCodigoBarras", kProp},
                                        {"ArquivoLogotipo", kProp},
                                        {"MargemSuperior", kProp}}};
const TOleClass kPadroesBoleto{"PadroesBoleto",
                               {{"PadroesBoletoImpresso", kObject, &kPadroesBoletoImpresso},
                                {"PadroesBoletoEmail", kObject, &kPadroesBoletoEmail}}};
const TOleClass kEnderecoEmail{"EnderecoEmail", {{"Nome", kProp}, {"Endereco", kProp}}};
// A collection has no members of its own, so Set, Get or Obj on it fails with "unknown name";
// properties belong to its items.
const TOleClass kEnderecosEmail{"EnderecosEmailSacado", {}, &kEnderecoEmail};
// Shares its published name with the account's PadroesBoleto but has different members. An error
// text naming "PadroesBoleto" can come from either level.
const TOleClass kPadroesDocumento{"PadroesBoleto", {{"Demonstrativo", kProp}, {"InstrucoesCaixa", kProp}}};
const TOleClass kControle{"ControleProcessamentoDocumento", {{"Imprime", kProp}, {"EnviaEmail", kProp}, {"GravaRemessa", kProp}}};
const TOleClass kDocumento{"DocumentoCobranca",
                           {{"NumeroDocumento", kProp},
                            {"NomeSacado", kProp},
                            {"CNPJSacado", kProp},
                            {"CPFSacado", kProp},
                            {"EnderecoSacado", kProp},
                            {"BairroSacado", kProp},
                            {"CidadeSacado", kProp},
                            {"EstadoSacado", kProp},
                            {"CepSacado", kProp},
                            {"DataDocumento", kProp},
                            {"DataVencimento", kProp},
                            {"DataProcessamento", kProp},
                            {"ValorDocumento", kProp},
                            {"ValorJurosDiaAtraso", kProp},
                            {"PercentualJurosDiaAtraso", kProp},
                            {"valorMultaAtraso", kProp},
                            {"PercentualMultaAtraso", kProp},
                            {"ValorDesconto", kProp},
                            {"ValorOutrosAcrescimos", kProp},
                            {"PadroesBoleto", kObject, &kPadroesDocumento},
                            {"EnderecosEmailSacado", kCollection, &kEnderecosEmail},
                            {"ControleProcessamentoDocumento", kObject, &kControle},
                            {"NossoNumero", kProp},
                            {"CalculaDacNossoNumero", kProp}}};
const TOleClass kDocumentos{"DocumentosCobranca", {}, &kDocumento};
// MascaraNossoNumero and ImprimeBoletosSemPreview are the sole computed member and the sole method
// in all the tables, which is why the account's Computed and Invoke ignore the name they receive.
// A second one of either kind needs a branch there.
const TOleClass kContaCorrente{"ContaCorrente",
                               {{"CodigoAgencia", kProp},
                                {"NumeroContaCorrente", kProp},
                                {"CodigoCedente", kProp},
                                {"InicioNossoNumero", kProp},
                                {"FimNossoNumero", kProp},
                                {"ProximoNossoNumero", kProp},
                                {"MascaraNossoNumero", kComputed},
                                {"PadroesBoleto", kObject, &kPadroesBoleto},
                                {"DocumentosCobranca", kCollection, &kDocumentos},
                                {"ImprimeBoletosSemPreview", kMethod}}};

// Serves the log, not the stored value. Doubles get four fixed decimals, so 12.5 is written as
// 12.5000.
QString Texto(const QVariant &v) {
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'f', 4);
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  return v.toString();
}

// ---- the installation's account settings -------------------------------------------

QString SettingsFile() {
  // An unset and an empty variable are treated alike: both fall back to the program folder.
  const QString file = qEnvironmentVariable("KOVRA_COBREBEMX_FILE");
  return file.isEmpty() ? ProgramFolder() + QStringLiteral("/cobrebemx.ini") : file;
}

struct TConta {
  QString banco, carteira, beneficiario, cnpjBeneficiario, enderecoBeneficiario, especie, codigoBeneficiario, convenio;
  int tamanhoNossoNumero = 0;
  int cobrancaRegistrada = 1;
};

// The ini file is opened again on each call, so an edited setting counts from the next print or
// read. The trimmed CodigoCedente is the section name; an empty one or one without a section
// throws, which stops printing before any slip is built.
TConta Conta(const QString &codigoCedente) {
  const QString file = SettingsFile();
  const TMemIniFile ini(file);
  const QString section = codigoCedente.trimmed();
  if (section.isEmpty() || !ini.SectionExists(section))
    throw EOleError(QStringLiteral("A conta \"%1\" não está configurada em %2").arg(section, QFileInfo(file).fileName()));
  TConta c;
  c.banco = ini.ReadString(section, QStringLiteral("Banco"), QString());
  c.carteira = ini.ReadString(section, QStringLiteral("Carteira"), QString());
  c.beneficiario = ini.ReadString(section, QStringLiteral("Beneficiario"), QString());
  c.cnpjBeneficiario = ini.ReadString(section, QStringLiteral("CNPJBeneficiario"), QString());
  c.enderecoBeneficiario = ini.ReadString(section, QStringLiteral("EnderecoBeneficiario"), QString());
  c.especie = ini.ReadString(section, QStringLiteral("EspecieDocumento"), QStringLiteral("DM")).trimmed();
  // The default beneficiary code is the section name stripped to its digits: a section "0123-45/6"
  // gives "0123456" when CodigoBeneficiario is not configured.
  QString digits;
  for (QChar ch : section)
    if (ch.isDigit()) digits += ch;
  c.codigoBeneficiario = ini.ReadString(section, QStringLiteral("CodigoBeneficiario"), digits);
  c.convenio = ini.ReadString(section, QStringLiteral("Convenio"), QString());
  c.tamanhoNossoNumero = ini.ReadInteger(section, QStringLiteral("TamanhoNossoNumero"), 0);
  c.cobrancaRegistrada = ini.ReadInteger(section, QStringLiteral("CobrancaRegistrada"), 1);
  return c;
}

// "1234-5" as code and digit.
std::pair<QString, QString> ComDigito(const QString &text) {
  const QString t = text.trimmed();
  // The last dash splits, so "12-34-5" gives "12-34" and "5". Text without a dash is all code,
  // with an empty digit.
  const qsizetype dash = t.lastIndexOf(u'-');
  return dash < 0 ? std::pair{t, QString()} : std::pair{t.left(dash), t.mid(dash + 1)};
}

// Dates must be stored as dd/MM/yyyy text. Anything else, including an unset member or a QDate
// (which converts to ISO text), yields an invalid date rather than an error.
QDate Data(const QVariant &v) { return QDate::fromString(v.toString().trimmed(), QStringLiteral("dd/MM/yyyy")); }

}  // namespace

// ---- late binding ----------------------------------------------------------------------

TOleObject::TOleObject(const TOleClass &cls, TCobreBemXContaCorrente *root, const QString &path)
    : cls(cls), root(root ? root : static_cast<TCobreBemXContaCorrente *>(this)), path(path) {}

TOleObject::~TOleObject() = default;

// Returns the table's spelling of a name, so "nomesacado" and "NomeSacado" reach the same stored
// value. Asking for a property also accepts a secret, and asking for an object also accepts a
// collection.
QString TOleObject::Member(const QString &name, int kind) const {
  for (const TOleMember &m : cls.members) {
    if (name.compare(QLatin1String(m.name), Qt::CaseInsensitive) != 0) continue;
    const bool fits = kind == m.kind || (kind == kProp && m.kind == kSecret) || (kind == kObject && m.kind == kCollection);
    if (fits) return QLatin1String(m.name);
    // Names are unique within a class, so a match of the wrong kind ends the search and reports
    // the same error as a missing name.
    break;
  }
  throw EOleError(QStringLiteral("%1: unknown name \"%2\"").arg(QLatin1String(cls.name), name));
}

void TOleObject::Set(const QString &member, const QVariant &value) {
  const QString name = Member(member, kProp);
  bool secret = false;
  for (const TOleMember &m : cls.members) secret = secret || (m.kind == kSecret && name == QLatin1String(m.name));
  // A logged line looks like DocumentosCobranca[1].NomeSacado=..., path included. The mask applies
  // to this line alone; the real value is stored below and Get returns it.
  root->Anota(path + name + u'=' + (secret ? QStringLiteral("********") : Texto(value)));
  for (auto &[n, v] : values)
    if (n == name) {
      v = value;
      return;
    }
  values.emplace_back(name, value);
}

QVariant TOleObject::Get(const QString &member) const {
  // Computed members come first because Member refuses them when asked for a property.
  for (const TOleMember &m : cls.members)
    if (m.kind == kComputed && member.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0) return Computed(QLatin1String(m.name));
  const QString name = Member(member, kProp);
  for (const auto &[n, v] : values)
    if (n == name) return v;
  // A known member that was never set gives an invalid QVariant, which reads as empty text or 0.
  // Documentos relies on this for optional fields.
  return {};
}

TOleObject &TOleObject::Obj(const QString &member) {
  const QString name = Member(member, kObject);
  for (auto &[n, o] : objects)
    if (n == name) return *o;
  const TOleClass *sub = nullptr;
  for (const TOleMember &m : cls.members)
    if (name == QLatin1String(m.name)) sub = m.cls;
  // Created on first access and kept through a unique_ptr, so references already handed out stay
  // valid when the vector grows.
  objects.emplace_back(name, std::make_unique<TOleObject>(*sub, root, path + name + u'.'));
  return *objects.back().second;
}

TOleObject &TOleObject::Add() {
  if (!cls.item) throw EOleError(QStringLiteral("%1: unknown name \"Add\"").arg(QLatin1String(cls.name)));
  // The path ends in a dot, which is cut before the index is added: "DocumentosCobranca." becomes
  // "DocumentosCobranca[1]." for the first item. Indexes count from 1 and start over after Clear.
  const QString base = path.left(path.size() - 1);
  root->Anota(base + QStringLiteral(".Add()"));
  items.push_back(std::make_unique<TOleObject>(*cls.item, root, QStringLiteral("%1[%2].").arg(base).arg(items.size() + 1)));
  return *items.back();
}

void TOleObject::Clear() {
  if (!cls.item) throw EOleError(QStringLiteral("%1: unknown name \"Clear\"").arg(QLatin1String(cls.name)));
  root->Anota(path.left(path.size() - 1) + QStringLiteral(".Clear()"));
  // Destroys the items, so references obtained from Add or Item must not be used afterwards.
  items.clear();
}

void TOleObject::Call(const QString &method) { Invoke(Member(method, kMethod)); }

// Defaults for classes without computed members or methods; the account overrides both.
QVariant TOleObject::Computed(const QString &) const { return {}; }
void TOleObject::Invoke(const QString &) {}

// ---- the account ------------------------------------------------------------------------

TCobreBemXContaCorrente::TCobreBemXContaCorrente() : TOleObject(kContaCorrente, nullptr, QString()) {}

// The value is the configured length of the slip number, 0 when the ini has none. Reading it
// before CodigoCedente is set throws from Conta.
QVariant TCobreBemXContaCorrente::Computed(const QString &) const {
  return Conta(TOleObject::Get(QStringLiteral("CodigoCedente")).toString()).tamanhoNossoNumero;
}

std::vector<TgbSlip> TCobreBemXContaCorrente::Slips() { return Documentos(true); }

// Runs the same checks as printing, except that a document may still lack its number, and discards
// the empty result.
void TCobreBemXContaCorrente::ValidaDocumentos() { Documentos(false); }

// All or nothing: the first document that fails throws, and slips already built are lost with it.
std::vector<TgbSlip> TCobreBemXContaCorrente::Documentos(bool comNumero) {
  // Obj creates the collection if no one has touched it, so an account without documents reaches
  // the count test and its clear message.
  const TOleObject &docs = Obj(QStringLiteral("DocumentosCobranca"));
  if (docs.Count() == 0) throw EOleError(QStringLiteral("ContaCorrente: no document to print"));
  const TConta conta = Conta(Get(QStringLiteral("CodigoCedente")).toString());
  TOleObject &impresso = Obj(QStringLiteral("PadroesBoleto")).Obj(QStringLiteral("PadroesBoletoImpresso"));
  const QString layout = impresso.Get(QStringLiteral("LayoutBoleto")).toString();
  // Names are compared with case. An empty layout and CarnetReciboTopo are handled alike; just
  // PadraoReciboPersonalizado changes the slip further down.
  if (!layout.isEmpty() && layout != u"CarnetReciboTopo" && layout != u"PadraoReciboPersonalizado")
    throw EOleError(QStringLiteral("ContaCorrente: unknown LayoutBoleto \"%1\"").arg(layout));
  const auto [agencia, digitoAgencia] = ComDigito(Get(QStringLiteral("CodigoAgencia")).toString());
  const auto [numeroConta, digitoConta] = ComDigito(Get(QStringLiteral("NumeroContaCorrente")).toString());

  std::vector<TgbSlip> slips;
  for (int i = 0; i < docs.Count(); ++i) {
    TOleObject &d = docs.Item(i);
    const QString nosso = d.Get(QStringLiteral("NossoNumero")).toString();
    if (comNumero && nosso.trimmed().isEmpty())
      throw EOleError(QStringLiteral("DocumentosCobranca[%1]: no NossoNumero").arg(i + 1));
    // The slip component does the bank's and FEBRABAN's work.
    TgbTitulo t;
    // Bank, wallet, beneficiary and agreement come from the ini section, while agency and account
    // number are what the caller set on the account object.
    t.Cedente.ContaBancaria.Banco.SetCodigo(conta.banco);
    t.Cedente.ContaBancaria.SetCodigoAgencia(agencia);
    t.Cedente.ContaBancaria.SetDigitoAgencia(digitoAgencia);
    t.Cedente.ContaBancaria.SetNumeroConta(numeroConta);
    t.Cedente.ContaBancaria.SetDigitoConta(digitoConta);
    t.Cedente.SetCodigoCedente(conta.codigoBeneficiario);
    t.Cedente.SetCodigoConvenio(conta.convenio);
    t.Cedente.SetNome(conta.beneficiario);
    t.Cedente.SetNumeroCPFCGC(conta.cnpjBeneficiario);
    t.Cedente.SetEnderecoCedente(conta.enderecoBeneficiario);
    t.SetCarteira(conta.carteira);
    t.SetCobrancaRegistrada(conta.cobrancaRegistrada);
    t.SetNossoNumero(nosso);
    const QDate vencimento = Data(d.Get(QStringLiteral("DataVencimento")));
    t.SetDataVencimento(vencimento);
    t.SetDataDocumento(Data(d.Get(QStringLiteral("DataDocumento"))));
    t.SetDataProcessamento(Data(d.Get(QStringLiteral("DataProcessamento"))).startOfDay());
    // Expects a number or text with a decimal point. Text such as "12,50" does not convert and
    // gives 0.
    t.SetValorDocumento(d.Get(QStringLiteral("ValorDocumento")).toDouble());
    t.SetNumeroDocumento(d.Get(QStringLiteral("NumeroDocumento")).toString());
    t.SetLocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    t.Sacado.SetNome(d.Get(QStringLiteral("NomeSacado")).toString());
    const QString cnpj = d.Get(QStringLiteral("CNPJSacado")).toString();
    // The CNPJ wins when both are set; the CPF is used when the CNPJ is empty.
    t.Sacado.SetNumeroCPFCGC(cnpj.isEmpty() ? d.Get(QStringLiteral("CPFSacado")).toString() : cnpj);
    t.Sacado.Endereco.SetRua(d.Get(QStringLiteral("EnderecoSacado")).toString());
    t.Sacado.Endereco.SetBairro(d.Get(QStringLiteral("BairroSacado")).toString());
    t.Sacado.Endereco.SetCidade(d.Get(QStringLiteral("CidadeSacado")).toString());
    t.Sacado.Endereco.SetEstado(d.Get(QStringLiteral("EstadoSacado")).toString());
    t.Sacado.Endereco.SetCEP(d.Get(QStringLiteral("CepSacado")).toString());
    const QString instrucoes = d.Obj(QStringLiteral("PadroesBoleto")).Get(QStringLiteral("InstrucoesCaixa")).toString();
    if (!instrucoes.isEmpty()) t.Instrucoes() << instrucoes;
    if (!comNumero) {
      // Validation stops here for this document, so no slip is built or collected.
      t.ValidaCampos();
      continue;
    }
    TgbSlip slip = t.Slip();
    // The component's own two pages, whatever the bank, with the account's species.
    slip.Layout.clear();
    slip.EspecieDocumento = conta.especie;
    // Custom receipt HTML set under any other layout is ignored.
    if (layout == u"PadraoReciboPersonalizado") slip.ReciboHTML = impresso.Get(QStringLiteral("HTMLReciboPersonalizado")).toString();
    slips.push_back(slip);
  }
  return slips;
}

void TCobreBemXContaCorrente::GerarPDF(const QString &fileName) {
  // Slips runs before the writer is called, so a document that fails leaves no file written by
  // this call.
  slippage::GravaPDF(Slips(), fileName, QStringLiteral("CobreBemX"));
}

void TCobreBemXContaCorrente::Invoke(const QString &) { slippage::Imprime(Slips(), impressora, QStringLiteral("CobreBemX")); }

// The caller owns the account, and with it the whole tree. Sub-objects keep a plain pointer to it
// for logging, so references to them must not outlive it.
std::unique_ptr<TCobreBemXContaCorrente> CreateOleObject(const QString &ClassName) {
  if (ClassName.compare(QLatin1String("CobreBemX.ContaCorrente"), Qt::CaseInsensitive) != 0)
    throw EOleError(QStringLiteral("%1: classe não registrada").arg(ClassName));
  return std::make_unique<TCobreBemXContaCorrente>();
}
