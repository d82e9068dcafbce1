// The postal codes: KOVRA_FIN.CEP and the city it lies in (KOVRA_FIN.CIDADE, with the
// municipality's code the notes send). The customers', carriers' and suppliers' registers
// take only a CEP registered here. The CEP typed is asked of the postal-code service the
// orders use, which fills street, district, city and state; a CEP the service does not know
// is kept as the clerk types it.
#include "Cadastro.h"
#include "Campos.h"
#include "U_CEP.h"
#include "U_KOVRA.h"
#include "Verificacoes.h"

#include <DBTables.h>

namespace {

// Fills the editor's address from the service; the label says what the service answered.
void ConsultaServico(TF_Cadastro_Detalhe *Editor) {
  TDataSet *linha = Editor->Lista->Q_Cadastro;
  // Prepara makes this label under the same name before it hooks the handler. The cast is
  // unchecked, so name and type must stay the same in both places.
  auto *aviso = static_cast<TLabel *>(Editor->FindComponent("Label_Servico"));
  const QString cep = SoDigitos(linha->FieldByName("CEP")->AsString());
  // Half-typed CEPs are not sent to the service, and the row must be in insert or edit, because
  // writing to a field of a dataset that is merely browsing raises an error.
  if (cep.size() != 8 || (linha->State() != dsInsert && linha->State() != dsEdit)) return;
  try {
    const auto itens = ChamaServicoCep("ConsultaCep", {cep});
    // An empty answer means an unknown CEP, as opposed to a failed call, which lands in the catch.
    // The fields keep what they had, and the CEP is shown in its mask: 74000000 becomes 74000-000.
    if (itens.empty()) {
      aviso->SetCaption(QString("O serviço de CEP não conhece o CEP %1: digite o endereço.").arg(cep.left(5) + "-" + cep.mid(5)));
      return;
    }
    const TRemotable &e = *itens.front();
    // The answer replaces whatever the address fields held, in the capitals that Normaliza would
    // give them anyway.
    linha->FieldByName("LOGRADOURO")->SetAsString(e.GetString(cepstruct::endereco).toUpper());
    linha->FieldByName("BAIRRO")->SetAsString(e.GetString(cepstruct::bairro).toUpper());
    linha->FieldByName("CIDADE")->SetAsString(e.GetString(cepstruct::nome_munic).toUpper());
    linha->FieldByName("UF")->SetAsString(e.GetString(cepstruct::uf).toUpper());
    linha->FieldByName("CODIGO_MUNICIPIO_IBGE")->SetAsString(e.GetString(cepstruct::cod_munic));
    aviso->SetCaption("Endereço preenchido pelo serviço de CEP.");
  } catch (const std::exception &e) {
    // A failed call ends here as a caption, so leaving the field still works and the clerk can go
    // on by hand.
    aviso->SetCaption(QString("Serviço de CEP indisponível (%1): digite o endereço.").arg(QString::fromUtf8(e.what())));
  }
}

}  // namespace

// Describes the register once, on the first call, and hands out the same object afterwards. A row
// passes through it in steps: leaving the CEP field fills the address, Normaliza looks for the
// city's ID, and Grava makes the city when none was found.
const TDescricaoCadastro &CadastroCeps() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Ceps";
    c.Titulo = "CEPs";
    c.Singular = "o CEP";
    c.Tabela = "KOVRA_FIN.CEP";
    c.Chave = "CEP";
    c.ChaveDigitada = true;
    // The left join keeps a CEP without a city in the list, with city, state and municipality code
    // empty.
    c.Sql = "SELECT CE.*, CI.DESCRICAO CIDADE, CI.UF, CI.CODIGO_MUNICIPIO_IBGE FROM KOVRA_FIN.CEP CE\n"
            "  LEFT JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE";
    // Just the columns of the CEP table itself. The city's name, state and code come from the join
    // and reach the database through CODIGO_CIDADE or through Grava.
    c.Gravadas = {"CEP", "LOGRADOURO", "CODIGO_CIDADE", "BAIRRO"};
    c.Colunas = {{"CEP", "CEP", 80}, {"LOGRADOURO", "Logradouro", 260}, {"BAIRRO", "Bairro", 160},
                 {"CIDADE", "Cidade", 160}, {"UF", "UF", 30}};
    TCampoCadastro uf = CampoUF();
    c.Campos = {
        {.Campo = "CEP",
         .Rotulo = "CEP",
         .Largura = 100,
         .Mascara = "00000-000;1;_",
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           const QString cep = l->FieldByName("CEP")->AsString();
           if (SoDigitos(cep).size() != 8) return QString("CEP inválido: %1 (8 dígitos).").arg(cep);
           // The search for a duplicate is limited to new rows; a row being edited would find
           // itself and could not be saved.
           return l->State() == dsInsert && ExisteLinha("SELECT 1 FROM KOVRA_FIN.CEP WHERE CEP = :CEP", {{"CEP", cep}})
                      ? QString("CEP já cadastrado: %1.").arg(cep)
                      : QString();
         }},
        {.Campo = "LOGRADOURO", .Rotulo = "Logradouro", .Largura = 320, .Obrigatorio = true},
        {.Campo = "BAIRRO", .Rotulo = "Bairro", .Largura = 240},
        {.Campo = "CIDADE", .Rotulo = "Cidade", .Largura = 240, .Obrigatorio = true},
        uf,
        {.Campo = "CODIGO_MUNICIPIO_IBGE",
         .Rotulo = "Código IBGE do Município",
         .Largura = 120,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // the municipality's code starts with its state's (52 Goiás, 51 Mato Grosso …)
           const QString codigo = l->FieldByName("CODIGO_MUNICIPIO_IBGE")->AsString().section('.', 0, 0);
           // The text was cut at the first dot, so a numeric value shown as 5208707.0 is still
           // measured as seven digits.
           if (codigo.size() != 7) return QString("Código IBGE do Município inválido: %1 (7 dígitos).").arg(codigo);
           const QString prefixo = CodigoIbgeUF(l->FieldByName("UF")->AsString());
           // With UF GO the prefix is 52, so 5208707 passes; with MT it is 51 and the same code is
           // refused. A state for which there is no prefix takes whatever seven digits were typed.
           return prefixo.isEmpty() || codigo.startsWith(prefixo)
                      ? QString()
                      : QString("O Código IBGE do Município %1 não é de um município de %2 (começa por %3).")
                            .arg(codigo, l->FieldByName("UF")->AsString(), prefixo);
         },
         .VerificaComMudancaDe = {"UF"}},
    };
    c.Referencias = {
        {"clientes", "SELECT CODIGO_CLIENTE FROM KOVRA_FIN.CLIENTE WHERE CEP = :CHAVE ORDER BY 1"},
        {"transportadoras", "SELECT SEQUENCIAL_TRANSPORTADORA FROM KOVRA_VEN.TRANSPORTADORA WHERE CEP = :CHAVE ORDER BY 1"},
    };
    c.Normaliza = [](TDataSet *l) {
      // City and state are compared exactly in the lookup below, so " goiânia" has to become
      // "GOIÂNIA" first. Null fields are skipped to stay null instead of turning into empty text.
      for (const char *campo : {"LOGRADOURO", "BAIRRO", "CIDADE", "UF"}) {
        TField *f = l->FieldByName(campo);
        if (!f->IsNull()) f->SetAsString(f->AsString().trimmed().toUpper());
      }
      // the city of the municipality's code, else of the name in the state; a new one is made
      const QVariant ibge = l->FieldByName("CODIGO_MUNICIPIO_IBGE")->Value();
      const QString uf = l->FieldByName("UF")->AsString(), nome = l->FieldByName("CIDADE")->AsString();
      // Without all three values no city can be identified, and CODIGO_CIDADE keeps what it had.
      if (uf.isEmpty() || nome.isEmpty() || ibge.isNull()) return;
      // MIN returns one row even when nothing matches, with a null ID, so there is no test for an
      // empty result; among several matches the lowest ID wins. The name counts only for cities
      // without a code: one of the same name and state but another code is a different city.
      auto cidade = AbreConsulta("SELECT MIN(ID_CIDADE) ID FROM KOVRA_FIN.CIDADE WHERE UF = :UF\n"
                                 "   AND (CODIGO_MUNICIPIO_IBGE = :IBGE OR (CODIGO_MUNICIPIO_IBGE IS NULL AND DESCRICAO = :NOME))",
                                 {{"UF", uf}, {"IBGE", ibge}, {"NOME", nome}});
      // A null is written too, on purpose: when a CEP is moved from city 10 to one not yet
      // registered, the old 10 must go, or Grava would take the city as found and create nothing.
      l->FieldByName("CODIGO_CIDADE")->SetValue(cidade->FieldByName("ID")->Value());
    };
    c.Grava = [](TDataSet *l) {
      // A filled code means Normaliza found an existing city, which is used as it stands.
      if (!l->FieldByName("CODIGO_CIDADE")->IsNull()) return;
      // One number from the sequence serves as both ID_CIDADE and CODIGO of the new city.
      const double id = RetornaProximoSequencial("KOVRA_FIN.SQ_CIDADE");
      ExecutaComando("INSERT INTO KOVRA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)\n"
                     "VALUES (:ID, :ID, :NOME, :UF, :IBGE)",
                     {{"ID", id},
                      {"NOME", l->FieldByName("CIDADE")->AsString()},
                      {"UF", l->FieldByName("UF")->AsString()},
                      {"IBGE", l->FieldByName("CODIGO_MUNICIPIO_IBGE")->Value()}});
      // The CEP was stored with a null city, so it is linked here. This needs the CEP's own row to
      // be in the table already, and the city to be inserted before it is pointed at.
      ExecutaComando("UPDATE KOVRA_FIN.CEP SET CODIGO_CIDADE = :ID WHERE CEP = :CEP",
                     {{"ID", id}, {"CEP", l->FieldByName("CEP")->AsString()}});
    };
    c.Identifica = [](TDataSet *l) { return l->FieldByName("CEP")->AsString(); };
    c.Prepara = [](TF_Cadastro_Detalhe *editor) {
      auto *painel = static_cast<TWinControl *>(editor->FindComponent("Panel_Campos"));
      // Starts blank; ConsultaServico looks it up on the editor by this name, so it must exist
      // before the handler below can run.
      CriaRotulo(editor, painel, "Label_Servico", QString(), 120, 26, 220);
      TWinControl *cep = editor->Controle("CEP");
      // The service is asked on leaving the field, when the CEP is complete, and not at each key.
      // The handler keeps a plain pointer to the editor, which must live as long as the control
      // does.
      cep->OnExit = [editor](TComponent *) { ConsultaServico(editor); };
    };
    return c;
  }();
  return d;
}
