// The vehicles: KOVRA_FRO.EQUIPAMENTO, what a load list and a freight bill take of a vehicle
// (plate and its state, RNTRC, capacity, tare, wheel type, a trailer's among them, and body
// type) and its owner, the carrier whose vehicle it is.
#include "Cadastro.h"
#include "U_KOVRA.h"
#include "Verificacoes.h"

// Describes the vehicle register as data: the statement that reads it, the columns it keeps, the
// grid, the edit fields with their checks, and hooks that fill a new record and tidy a typed one.
// The lambdas work on the current row of the dataset they are given and find fields by name, so
// the names used here must agree with the statement's columns. The plate and RNTRC checks rest on
// the shared check functions, and an empty text means that the value passes.
const TDescricaoCadastro &CadastroVeiculos() {
  // The inner lambda runs on the first call only, and later calls get a reference to the same
  // object. Nothing in it may therefore depend on one record or on the state of a screen.
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Veiculos";
    c.Titulo = "Veículos";
    c.Singular = "o veículo";
    c.Tabela = "KOVRA_FRO.EQUIPAMENTO";
    c.Chave = "CODIGO_EQUIPAMENTO";
    // The left join keeps a vehicle in the list even when its owner code is empty or matches no
    // owner; PROPRIETARIO is then null.
    c.Sql = "SELECT E.*, P.DESCRICAO PROPRIETARIO FROM KOVRA_FRO.EQUIPAMENTO E\n"
            "  LEFT JOIN KOVRA_FRO.PROPRIETARIO P ON P.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO";
    // These are columns of EQUIPAMENTO itself. PROPRIETARIO stays out because it comes from the
    // joined table; the owner is kept through CODIGO_PROPRIETARIO.
    c.Gravadas = {"CODIGO_EQUIPAMENTO", "DESCRICAO", "NUMERO_PLACA", "UF_PLACA", "RNTRC", "CAPACIDADE_CARGA", "TARA_KG",
                  "TIPO_RODADO", "TIPO_CARROCERIA", "RENAVAM", "CODIGO_PROPRIETARIO", "ATIVO_INATIVO"};
    c.Colunas = {{"CODIGO_EQUIPAMENTO", "Código", 70}, {"DESCRICAO", "Descrição", 240}, {"NUMERO_PLACA", "Placa", 80},
                 {"UF_PLACA", "UF", 30}, {"RNTRC", "RNTRC", 90}, {"PROPRIETARIO", "Transportadora", 200}};
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new entry keeps the sequence seen here: Tipo and ListaSql before Obrigatorio, and Verifica
    // last.
    c.Campos = {
        {.Campo = "DESCRICAO", .Rotulo = "Descrição", .Largura = 320, .Obrigatorio = true},
        {.Campo = "NUMERO_PLACA",
         .Rotulo = "Placa",
         .Largura = 100,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // The text goes into the duplicate search just as the field holds it, so the search
           // counts on the form that Normaliza leaves: capitals, no hyphen, no blank.
           const QString placa = l->FieldByName("NUMERO_PLACA")->AsString();
           if (QString erro = VerificaPlaca(placa); !erro.isEmpty()) return erro;
           // REPLACE lets ABC1234 find a row stored as ABC-1234. The vehicle's own code is
           // excluded, or saving an existing vehicle again would report its own plate as a
           // duplicate.
           return ExisteLinha("SELECT 1 FROM KOVRA_FRO.EQUIPAMENTO WHERE REPLACE(NUMERO_PLACA, '-', '') = :PLACA\n"
                              "   AND CODIGO_EQUIPAMENTO <> :CODIGO",
                              {{"PLACA", placa}, {"CODIGO", l->FieldByName("CODIGO_EQUIPAMENTO")->AsFloat()}})
                      ? QString("Placa já cadastrada em outro veículo: %1.").arg(placa)
                      : QString();
         }},
        {.Campo = "UF_PLACA", .Rotulo = "UF da Placa", .Largura = 90, .Obrigatorio = true},
        {.Campo = "RNTRC",
         .Rotulo = "RNTRC",
         .Largura = 120,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) { return VerificaRntrc(l->FieldByName("RNTRC")->AsString()); }},
        {.Campo = "CAPACIDADE_CARGA",
         .Rotulo = "Capacidade (kg)",
         .Largura = 120,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // Being filled in is not enough here: zero and negative capacities are refused too.
           return l->FieldByName("CAPACIDADE_CARGA")->AsFloat() > 0 ? QString()
                                                                     : QString("A Capacidade (kg) deve ser maior que zero.");
         }},
        {.Campo = "TARA_KG", .Rotulo = "Tara (kg)", .Largura = 120},
        // the types the CT-e and the MDF-e carry, named whole; a trailer is the vehicle without
        // traction (its wheel type "00"), which the documents send as a trailer
        {.Campo = "TIPO_RODADO",
         .Rotulo = "Tipo de Rodado",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT '00' CODIGO, '00 - Reboque (carreta, sem tração)' NOME FROM DUAL UNION ALL\n"
                     "SELECT '01' CODIGO, '01 - Truck' NOME FROM DUAL UNION ALL\n"
                     "SELECT '02' CODIGO, '02 - Toco' NOME FROM DUAL UNION ALL\n"
                     "SELECT '03' CODIGO, '03 - Cavalo Mecânico' NOME FROM DUAL UNION ALL\n"
                     "SELECT '04' CODIGO, '04 - VAN' NOME FROM DUAL UNION ALL\n"
                     "SELECT '05' CODIGO, '05 - Utilitário' NOME FROM DUAL UNION ALL\n"
                     "SELECT '06' CODIGO, '06 - Outros' NOME FROM DUAL\n"
                     "ORDER BY 1",
         .Obrigatorio = true},
        {.Campo = "TIPO_CARROCERIA",
         .Rotulo = "Tipo de Carroceria",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT '00' CODIGO, '00 - Não aplicável (cavalo mecânico)' NOME FROM DUAL UNION ALL\n"
                     "SELECT '01' CODIGO, '01 - Aberta' NOME FROM DUAL UNION ALL\n"
                     "SELECT '02' CODIGO, '02 - Fechada/Baú' NOME FROM DUAL UNION ALL\n"
                     "SELECT '03' CODIGO, '03 - Graneleira' NOME FROM DUAL UNION ALL\n"
                     "SELECT '04' CODIGO, '04 - Porta Container' NOME FROM DUAL UNION ALL\n"
                     "SELECT '05' CODIGO, '05 - Sider' NOME FROM DUAL\n"
                     "ORDER BY 1",
         .Obrigatorio = true},
        {.Campo = "RENAVAM", .Rotulo = "RENAVAM", .Largura = 140},
        {.Campo = "CODIGO_PROPRIETARIO",
         .Rotulo = "Transportadora (proprietário)",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT CODIGO_PROPRIETARIO CODIGO, DESCRICAO NOME FROM KOVRA_FRO.PROPRIETARIO ORDER BY DESCRICAO",
         .Obrigatorio = true},
    };
    // Each entry pairs a plural label with a query that takes the vehicle's key as :CHAVE and
    // returns the numbers of the documents naming that vehicle, in ascending order.
    c.Referencias = {
        {"romaneios", "SELECT SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO WHERE CODIGO_VEICULO = :CHAVE ORDER BY 1"},
        {"conhecimentos de frete",
         "SELECT NUMERO_CTRC FROM KOVRA_PEC.FRETE_CTRC WHERE CODIGO_VEICULO = :CHAVE ORDER BY 1"},
    };
    c.Novo = [](TDataSet *l) {
      // ATIVO_INATIVO has no entry among the edit fields, so a new vehicle gets its value here.
      l->FieldByName("ATIVO_INATIVO")->SetAsString("A");
      // The two type defaults must be codes that the lists above offer: 01 is Truck and 02 is
      // Fechada/Baú. They are texts, so the leading zero counts.
      l->FieldByName("TIPO_RODADO")->SetAsString("01");
      l->FieldByName("TIPO_CARROCERIA")->SetAsString("02");
    };
    c.Normaliza = [](TDataSet *l) {
      TField *placa = l->FieldByName("NUMERO_PLACA");
      // A plate typed as "abc-1234" becomes "ABC1234", the form that the duplicate search
      // compares.
      placa->SetAsString(PlacaGravada(placa->AsString()));
      TField *uf = l->FieldByName("UF_PLACA");
      // Typing " go" gives "GO".
      uf->SetAsString(uf->AsString().trimmed().toUpper());
    };
    return c;
  }();
  return d;
}
