/*
 * Queries a SOAP postal-code service in two directions: Consulta turns one code into an address in
 * Dados, and B_LocalizaClick lists the codes that match a typed address. Both go through
 * ChamaServicoCep, which puts the authentication text before the caller's arguments and the
 * session text after them. Pesquisa joins the two by running Consulta on the row picked in the
 * grid. A successful Consulta also adds the city and the code to the local tables if they are
 * missing.
 */
#include "U_CEP.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "C_FormKit.h"
#include "SOAPHTTPClient.h"
#include "U_Faturamento_Impressao_Parametros.h"
#include "U_KOVRA.h"

namespace {

constexpr const char *NS = "urn:ActionWebService";

// Factories that the class descriptors further down point to. The descriptors are declared extern
// in the header, which is why they can be named here before their definition.
TRemotable *CriaCepStruct() { return new TRemotable(kCepStruct); }
TRemotable *CriaCepStructArray() { return new TRemotable(kCepStructArray); }

// The order must follow the cepstruct enum, because replies are read by index: cepstruct::bairro
// is 5, the last entry here.
const TElementDef kCepStructElementos[] = {
    {"cod_munic", TXSKind::String, efOptional}, {"cep", TXSKind::String, efOptional},
    {"endereco", TXSKind::String, efOptional},  {"uf", TXSKind::String, efOptional},
    {"nome_munic", TXSKind::String, efOptional}, {"bairro", TXSKind::String, efOptional}};
// A reply is an array type whose one element, item, holds the list of CepStruct records.
const TElementDef kCepStructArrayElementos[] = {
    {"item", TXSKind::List, efOptional, NS, "CepStruct", TXSKind::Contract, "item"}};

// pHashAut comes first and pInfo last in both operations, because ChamaServicoCep places those two
// around the caller's values.
const TParamDef kConsultaCep[] = {{{"pHashAut", TXSKind::String, 0}, true},
                                  {{"cep", TXSKind::String, 0}, true},
                                  {{"pInfo", TXSKind::String, 0}, true}};
const TParamDef kConsultaEndereco[] = {{{"pHashAut", TXSKind::String, 0}, true},
                                       {{"endereco", TXSKind::String, 0}, true},
                                       {{"bairro", TXSKind::String, 0}, true},
                                       {{"nome_munic", TXSKind::String, 0}, true},
                                       {{"uf", TXSKind::String, 0}, true},
                                       {{"limit", TXSKind::Int, 0}, false},
                                       {{"pInfo", TXSKind::String, 0}, true}};
// The counts are the lengths of the parameter tables: 3 is one caller value plus the two added
// around it, 7 is five plus two.
const TOperationDef kOperacoes[] = {
    {"ConsultaCep", kConsultaCep, 3, NS, "CepStructArray", 0},
    {"ConsultaEndereco", kConsultaEndereco, 7, NS, "CepStructArray", 0},
};

// The binding's registration: the interface with its namespace, encoding and
// SOAP action, and the address record with its array type.
struct Registro {
  Registro() {
    InvRegistry().RegisterInterface(kServicoCep);
    RemClassRegistry().RegisterXSClass(kCepStruct);
    RemClassRegistry().RegisterXSClass(kCepStructArray);
  }
} registro;

// "99999999" as "99999-999".
QString ComHifen(const QString &cep) { return cep.size() > 5 ? cep.left(5) + "-" + cep.mid(5) : cep; }

// Trimming keeps stray blanks in a stored setting out of the service address and out of the
// comparison with "0".
QString Configuracao(const QString &campo) { return RetornaConfiguracao(campo).toString().trimmed(); }

// The session as the database describes it, unless the installation switched it off.
QString InfoSessao() {
  // The value "0" alone switches the text off, so an installation that has not set the option
  // still sends it.
  if (Configuracao("ENVIA_INFO_SERVICO_CEP") == "0") return QString();
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT KOVRA.INFO_SESSAO() INFO FROM DUAL");
  q.Open();
  return q.FieldByName("INFO")->AsString();
}

// The installation's authentication text: a secret, read in clear only for the call.
QString HashAutenticacao() {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT KOVRA.SEGREDO('kovra.config_kovra.hash_servico_cep', NULL) HASH FROM DUAL");
  q.Open();
  return q.FieldByName("HASH")->AsString().trimmed();
}

}  // namespace

// 6 and 1 are the lengths of the element tables and must change together with them.
const TRemotableClassDef kCepStruct{NS, "CepStruct", kCepStructElementos, 6, CriaCepStruct};
const TRemotableClassDef kCepStructArray{NS, "CepStructArray", kCepStructArrayElementos, 1, CriaCepStructArray};
const TInterfaceDef kServicoCep{"IServicoCep", "{6A1F3C52-7B0E-4D8A-9E21-5C3B8F0D2A47}", NS, "utf-8",
                                "urn:ActionWebService#%operationName%", false, kOperacoes, 2};

// Runs one operation and returns its records, which then belong to the caller. Argumentos holds
// just the operation's own values in declared order; the hash and the session text are fetched
// anew on each call.
std::vector<std::unique_ptr<TRemotable>> ChamaServicoCep(const QString &Operacao,
                                                         const std::vector<QVariant> &Argumentos) {
  auto rio = THTTPRIO::Create();
  rio->QueryInterface(kServicoCep.Guid);
  rio->URL = Configuracao("ENDERECO_SERVICO_CEP");
  // Both limits are in milliseconds: 10 seconds to connect and 15 to wait for the answer.
  rio->HTTPWebNode.ConnectTimeout = 10000;
  rio->HTTPWebNode.ReceiveTimeout = 15000;
  std::vector<TSOAPArg> args{TSOAPArg::Of(HashAutenticacao())};
  for (const QVariant &a : Argumentos) args.push_back(TSOAPArg::Of(a));
  args.push_back(TSOAPArg::Of(InfoSessao()));
  std::unique_ptr<TRemotable> resposta = rio->Invoke(Operacao, args);
  std::vector<std::unique_ptr<TRemotable>> itens;
  // A reply without the item list gives an empty vector, which Consulta takes as not found. The
  // records are moved out because resposta is destroyed when this function returns.
  if (resposta->IsSpecified(cepstructarray::item))
    for (auto &i : resposta->SetField(cepstructarray::item).Items) itens.push_back(std::move(i));
  return itens;
}

TF_CEP::TF_CEP(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_CEP");
  SetCaption("Pesquisa CEP");
  SetBounds(0, 0, 720, 440);
  // Places a label at the given top and its edit 16 units lower, and forces typed text to upper
  // case.
  const auto edit = [this](const QString &nome, const QString &rotulo, int left, int top, int width) {
    CriaRotulo(this, "L" + nome, rotulo, left, top);
    TEdit *e = CreateControl<TEdit>(this, this, nome);
    e->SetBounds(left, top + 16, width, 23);
    e->SetCharCase(ecUpperCase);
    return e;
  };
  edtMunic = edit("edtMunic", QString::fromUtf8("Município"), 8, 56, 260);
  edtUf = edit("edtUf", "UF", 276, 56, 40);
  edtEnd = edit("edtEnd", QString::fromUtf8("Endereço"), 8, 100, 360);
  edtBairro = edit("edtBairro", "Bairro", 376, 100, 200);
  CriaRotulo(this, "Label5", "Limitar ao máximo", 330, 60);
  spnLimite = CriaNumero(this, "spnLimite", 452, 56);
  spnLimite->SetWidth(60);
  // Starting value of the limit argument that B_LocalizaClick sends to the service.
  spnLimite->SetValue(30);
  CriaRotulo(this, "Label6", "Resultados", 518, 60);
  B_Localiza = CriaBotao(this, ToolBar1, "B_Localiza", "&Localizar", {}, FamiliaAntiga);

  // Rows kept in memory. The dataset stays closed until the first search creates it, which is why
  // Pesquisa tests Active before reading a row.
  CDS = new TClientDataSet(this);
  CDS->SetName("CDS");
  CDS->FieldDefs().Add("Cep", ftString, 20);
  CDS->FieldDefs().Add("Endereco", ftString, 100);
  CDS->FieldDefs().Add("Bairro", ftString, 100);
  CDS->FieldDefs().Add("Municipio", ftString, 100);
  CDS->FieldDefs().Add("Uf", ftString, 20);
  DS = new TDataSource(this);
  DS->SetDataSet(CDS);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetBounds(8, 148, 704, 284);
  DBGrid1->SetDataSource(DS);
  DBGrid1->SetReadOnly(true);
  DBGrid1->AddColumn("Cep", "CEP", 80);
  DBGrid1->AddColumn("Endereco", QString::fromUtf8("Endereço"), 260);
  DBGrid1->AddColumn("Bairro", "Bairro", 140);
  DBGrid1->AddColumn("Municipio", QString::fromUtf8("Município"), 150);
  DBGrid1->AddColumn("Uf", "UF", 40);
  DBGrid1->OnDblClick = [this](TComponent *) { B_OK->Click(); };

  TPopupMenu *menu = CriaPopup(this, "PopupMenu1");
  CriaItemDoBotao(this, menu, "Localizar1", "&Localizar", "F3", B_Localiza);
  CriaItemDoBotao(this, menu, "OK1", "OK", "Enter", B_OK);
  CriaItemDoBotao(this, menu, "Cancela1", "Cancela", "Esc", B_Cancela);
  B_Localiza->OnClick = [this](TComponent *s) { B_LocalizaClick(s); };
}

void TF_CEP::Inicializa() { Dados = TDadosCEP(); }

// Returns 0 with the address in Dados, -1 for a badly shaped or unknown code, and 9 when the call
// or the table update throws. The code needs nine characters with the hyphen in sixth place:
// "01310-100" goes on, "01310100" is refused before any call is made.
int TF_CEP::Consulta(const QString &pCEP) {
  if (pCEP.size() != 9 || pCEP[5] != '-') return -1;
  // A badly shaped code has already returned and left the earlier Dados untouched; from here on, a
  // failure leaves it blank or partly filled.
  Inicializa();
  try {
    const auto itens = ChamaServicoCep("ConsultaCep", {QString(pCEP).remove('-')});
    if (itens.empty()) return -1;
    const TRemotable &e = *itens.front();
    Dados.CodigoMunicipio = e.GetString(cepstruct::cod_munic);
    Dados.CEP = ComHifen(e.GetString(cepstruct::cep));
    Dados.Endereco = e.GetString(cepstruct::endereco);
    Dados.UF = e.GetString(cepstruct::uf);
    Dados.Municipio = e.GetString(cepstruct::nome_munic);
    Dados.Bairro = e.GetString(cepstruct::bairro);
    SincronizaTabelas();
    return 0;
  } catch (const std::exception &) {
    return 9;
  }
}

// Adds -2, for a dismissed dialog, to the results of Consulta. Pressing OK without a search, or
// with no rows, passes an empty code on, which comes back as -1.
int TF_CEP::Pesquisa() {
  if (ShowModal() != mrOk) return -2;
  return Consulta(CDS->Active() && !CDS->IsEmpty() ? CDS->FieldByName("Cep")->AsString() : QString());
}

// The service is asked before the old rows are dropped, so an error leaves the earlier results in
// the grid. Unlike in Consulta, the exception goes on to the caller.
void TF_CEP::B_LocalizaClick(TComponent *) {
  const auto itens =
      ChamaServicoCep("ConsultaEndereco", {edtEnd->Text(), edtBairro->Text(), edtMunic->Text(), edtUf->Text(),
                                           int(spnLimite->Value())});
  CDS->Close();
  CDS->CreateDataSet();
  for (const auto &e : itens) {
    CDS->Append();
    // Stored with the hyphen, because Consulta insists on it when Pesquisa passes the chosen row:
    // "01310100" becomes "01310-100".
    CDS->FieldByName("Cep")->SetAsString(ComHifen(e->GetString(cepstruct::cep)));
    CDS->FieldByName("Endereco")->SetAsString(e->GetString(cepstruct::endereco));
    CDS->FieldByName("Bairro")->SetAsString(e->GetString(cepstruct::bairro));
    CDS->FieldByName("Municipio")->SetAsString(e->GetString(cepstruct::nome_munic));
    CDS->FieldByName("Uf")->SetAsString(e->GetString(cepstruct::uf));
    CDS->Post();
  }
  CDS->First();
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

// Finds or creates the city, then adds the postal code if it is missing. The city comes first
// because the new code row stores its key. Rows that already exist are not updated, so a street
// renamed at the service keeps its old name here.
void TF_CEP::SincronizaTabelas() {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select id_cidade from kovra_fin.cidade\r\nwhere uf = :uf\r\nand descricao = :descricao");
  q.ParamByName("uf")->SetAsString(Dados.UF);
  q.ParamByName("descricao")->SetAsString(Dados.Municipio);
  q.Open();
  if (!q.IsEmpty()) {
    Dados.IDCidade = q.FieldByName("id_cidade")->AsFloat();
  } else {
    // Converted before a sequence number is drawn, so a municipality code that is not numeric
    // raises before anything is inserted.
    const double municipio = StrToFloat(Dados.CodigoMunicipio);
    Dados.IDCidade = RetornaProximoSequencial("KOVRA_FIN.SQ_CIDADE");
    TQuery i;
    i.SetDatabaseName("Data_Base");
    i.SQL()->SetText("insert into kovra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)\r\nvalues\r\n"
                     "(:id_cidade, :codigo, :descricao, :uf, :codigo_municipio_ibge)");
    i.ParamByName("id_cidade")->SetAsFloat(Dados.IDCidade);
    // A city created here uses its own key as codigo too; the service's municipality code goes to
    // the IBGE column.
    i.ParamByName("codigo")->SetAsFloat(Dados.IDCidade);
    i.ParamByName("descricao")->SetAsString(Dados.Municipio);
    i.ParamByName("uf")->SetAsString(Dados.UF);
    i.ParamByName("codigo_municipio_ibge")->SetAsFloat(municipio);
    i.ExecSQL();
  }
  q.Close();
  q.SQL()->SetText("select cep from kovra_fin.cep\r\nwhere cep = :cep");
  q.ParamByName("cep")->SetAsString(Dados.CEP);
  q.Open();
  if (!q.IsEmpty()) return;
  TQuery i;
  i.SetDatabaseName("Data_Base");
  i.SQL()->SetText("insert into kovra_fin.cep (cep, logradouro, codigo_cidade, bairro)\r\nvalues\r\n"
                   "(:cep, :logradouro, :codigo_cidade, :bairro)");
  i.ParamByName("cep")->SetAsString(Dados.CEP);
  i.ParamByName("logradouro")->SetAsString(Dados.Endereco);
  i.ParamByName("codigo_cidade")->SetAsFloat(Dados.IDCidade);
  i.ParamByName("bairro")->SetAsString(Dados.Bairro);
  i.ExecSQL();
}
