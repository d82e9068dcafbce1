// Every save of an incoming invoice on the screen: the row and the header read, the lookups of
// the checks answered from reads sent ahead, and the decision (U_Nota_Entrada_Gravacao_Regras)
// applied. A refusal shows its message and aborts the post; the header's save then rolls its
// transaction back, the number taken included.
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Gravacao_Regras.h"
#include "U_Nota_Entrada_Novo.h"

#include "Recusa.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

#include <QRegularExpression>

#include <memory>

namespace {

// Works on a copy because remove changes the string in place: "12.345/0001" becomes "123450001"
// and the caller's text is untouched.
QString Digitos(const QString &texto) { return QString(texto).remove(QRegularExpression("\\D")); }

// The reads of the checks below, each made in one place: its check opens it, and the save
// adds the same read to its read-ahead.
std::unique_ptr<TQuery> ConsultaPropriedadeRural(const QVariant &Propriedade) {
  // The document is taken in order of preference: the property's own CNPJ, the rancher's CPF or
  // CNPJ according to POSSUI_CNPJ, then the digits of the entity's. The joins to postal code, city
  // and state are inner ones, so a property lacking any of them returns no row, and CNPJEmitente
  // then falls back to the note's supplier or client.
  auto q = NovaConsulta(
      "SELECT COALESCE(P.CNPJ_PROPRIEDADE, CASE WHEN NVL(PE.POSSUI_CNPJ, 0) = 0 THEN PE.CPF_CNPJ ELSE PE.CNPJ END,\n"
      "                KOVRA.SO_NUMERO(EN.CPF_CNPJ)) CNPJ\n"
      "  FROM KOVRA_PEC.PROPRIEDADE_RURAL P\n"
      "  JOIN KOVRA_FIN.CEP CP ON CP.CEP = P.CEP\n"
      "  JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE\n"
      "  JOIN KOVRA_MAT.ESTADO ES ON ES.UF = CI.UF\n"
      "  LEFT JOIN KOVRA_PEC.PECUARISTA PE ON PE.ID_PECUARISTA = P.ID_PECUARISTA\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = P.ID_ENTIDADE\n"
      " WHERE P.ID_PROPRIEDADE_RURAL = :ID");
  q->ParamByName("ID")->SetAsFloat(Propriedade.toDouble());
  return q;
}

// Counts other notes with the same company, issuer, number, series, kind and origin.
// TEM_FORNECEDOR keeps the two code ranges apart: supplier 15 and client 15 are different issuers
// even though NVL would give 15 for both. The note's own sequence is excluded, so saving an
// existing note again does not count itself.
std::unique_ptr<TQuery> ConsultaDuplicada(TDataSet *d) {
  auto campo = [d](const char *nome) { return d->FieldByName(nome); };
  const bool temFornecedor = !campo("CODIGO_FORNECEDOR")->IsNull();
  auto q = NovaConsulta(
      "SELECT COUNT(*) N FROM KOVRA_MAT.NOTA_ENTRADA\n"
      " WHERE CODIGO_EMPRESA = :EMPRESA\n"
      "   AND ((:TEM_FORNECEDOR = 1 AND CODIGO_FORNECEDOR IS NOT NULL) OR\n"
      "        (:TEM_FORNECEDOR = 0 AND CODIGO_FORNECEDOR IS NULL))\n"
      "   AND NVL(CODIGO_FORNECEDOR, CODIGO_CLIENTE) = :EMISSOR\n"
      "   AND NOTA_ENTRADA = :NUMERO AND SERIE = :SERIE AND UPPER(ESPECIE) = :ESPECIE AND ORIGEM = :ORIGEM\n"
      "   AND SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL\n"
      "   AND (CAST(:PROPRIEDADE AS NUMERIC) IS NULL OR ID_PROPRIEDADE_RURAL = :PROPRIEDADE)");
  q->ParamByName("EMPRESA")->SetAsFloat(campo("CODIGO_EMPRESA")->AsFloat());
  q->ParamByName("TEM_FORNECEDOR")->SetAsInteger(temFornecedor ? 1 : 0);
  q->ParamByName("EMISSOR")->SetAsFloat(temFornecedor ? campo("CODIGO_FORNECEDOR")->AsFloat()
                                                      : campo("CODIGO_CLIENTE")->AsFloat());
  q->ParamByName("NUMERO")->SetAsFloat(campo("NOTA_ENTRADA")->AsFloat());
  q->ParamByName("SERIE")->SetAsString(campo("SERIE")->AsString());
  q->ParamByName("ESPECIE")->SetAsString(campo("ESPECIE")->AsString().toUpper());
  q->ParamByName("ORIGEM")->SetAsString(campo("ORIGEM")->AsString());
  q->ParamByName("SEQUENCIAL")->SetAsFloat(campo("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  // The type is given explicitly because the value may be null and then carries none. A null
  // property drops the last condition, so notes of every property count; a filled one limits the
  // count to that property.
  q->ParamByName("PROPRIEDADE")->SetDataType(ftFloat);
  q->ParamByName("PROPRIEDADE")->SetValue(campo("ID_PROPRIEDADE_RURAL")->Value());
  return q;
}

// A party of the note (its code, name and table), in the order of TParteNota.
struct Parte {
  // codigo and nome are fields of the note's dataset, while tabela and chave go into the SQL text
  // of ConsultaParteAtiva. The field holding the name differs by party: the carrier's is plain
  // RAZAO_SOCIAL.
  const char *codigo, *nome, *tabela, *chave;
};
// The same index serves this table, the flags in parteInformada and the queries in partes, so a
// new party needs its entry here at the place its enum value gives it. A shorter list would leave
// null names at the end for the loops up to NumeroPartes.
const Parte Partes[NumeroPartes] = {
    {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "KOVRA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR"},
    {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "KOVRA_FIN.CLIENTE", "CODIGO_CLIENTE"},
    {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "KOVRA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA"},
    {"CODIGO_FUNCIONARIO", "NOME", "KOVRA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO"}};

// A party counts only with a code that is neither null nor 0 and with a name filled in. BeforePost
// and the constructor of TLeiturasGravacao both use this test, so a party flagged as informed
// always has its query built.
bool ParteInformada(TDataSet *d, const Parte &p) {
  const TField *codigo = d->FieldByName(p.codigo);
  return !codigo->IsNull() && codigo->AsFloat() != 0 && !d->FieldByName(p.nome)->AsString().isEmpty();
}

// Whether the party's entity is active (no row: it is not); the table and key are the fixed
// names above.
std::unique_ptr<TQuery> ConsultaParteAtiva(const Parte &p, double Codigo) {
  // Table and column names cannot be bound as parameters, so they are put into the text; the code,
  // which comes from the note, is bound.
  auto q = NovaConsulta(QString("SELECT NVL(E.ATIVA, 0) ATIVA FROM %1 P JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
                            " WHERE P.%2 = :CODIGO")
                        .arg(p.tabela, p.chave));
  q->ParamByName("CODIGO")->SetAsFloat(Codigo);
  return q;
}

// Unset flags arrive as 0, so the checks need not tell null from no. ATUALIZA_ESTOQUE_ENTRADA is
// the exception: it stays null when it is not set.
std::unique_ptr<TQuery> ConsultaCategoria(const QVariant &Categoria) {
  auto q = NovaConsulta("SELECT NVL(DEVOLUCAO, 0) DEVOLUCAO, NVL(EXIGE_ORDEM_COMPRA_ANIMAIS, 0) EXIGE_ORDEM_COMPRA_ANIMAIS,\n"
                        "  NVL(ATIVA, 0) ATIVA, ATUALIZA_ESTOQUE_ENTRADA, NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,\n"
                        "  NVL(SOLICITA_NUMERO_RECEPCAO, 0) SOLICITA_NUMERO_RECEPCAO, NVL(IMPRIME_NOTA_DEVOLUCAO, 0)\n"
                        "  IMPRIME_NOTA_DEVOLUCAO, NVL(UTILIZA_PERMISSAO_USUARIO, 0) UTILIZA_PERMISSAO_USUARIO,\n"
                        "  NVL(POSSUI_RECEPCAO_FISICA, 0) POSSUI_RECEPCAO_FISICA, DESCRICAO\n"
                        "FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA WHERE CATEGORIA = :CATEGORIA");
  q->ParamByName("CATEGORIA")->SetValue(Categoria);
  return q;
}

// The status is part of the filter, so an inactive supplier and an unknown one both give no row. A
// note without a supplier asks for code 0.
std::unique_ptr<TQuery> ConsultaFornecedorAtivo(double Fornecedor) {
  auto q = NovaConsulta("SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, FORMA_CALCULO_DIFAL FROM KOVRA_MAT.FORNECEDOR\n"
                        " WHERE CODIGO_FORNECEDOR = :FORNECEDOR AND SITUACAO = 'A'");
  q->ParamByName("FORNECEDOR")->SetAsFloat(Fornecedor);
  return q;
}

// Typed by hand because the model may be null. A null matches nothing in SQL, so a note without a
// model is answered as not electronic.
std::unique_ptr<TQuery> ConsultaModeloEletronico(const QVariant &Modelo) {
  auto q = NovaConsulta("SELECT ELETRONICO FROM KOVRA_FIS.MODELO_DOCUMENTO_EFD WHERE ID_MODELO_DOCUMENTO_EFD = :MODELO");
  q->ParamByName("MODELO")->SetDataType(ftFloat);
  q->ParamByName("MODELO")->SetValue(Modelo);
  return q;
}

std::unique_ptr<TQuery> ConsultaEstado(const QString &UF) {
  auto q = NovaConsulta("SELECT CODIGO_ORGAO_SEFAZ FROM KOVRA_MAT.ESTADO WHERE UF = :UF");
  q->ParamByName("UF")->SetAsString(UF);
  return q;
}

// Only orders dated strictly after the note's issue count; one with exactly the same date and time
// does not. The count goes by the note's sequence, so it covers the orders already tied to the
// note in the database.
std::unique_ptr<TQuery> ConsultaOrdensPosteriores(TDataSet *d) {
  auto q = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_MAT.V_ORDEM_COMPRA_ENTREGUE\n"
                        " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND DATA_EMISSAO > :EMISSAO");
  q->ParamByName("NOTA")->SetAsFloat(d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  q->ParamByName("EMISSAO")->SetAsDateTime(d->FieldByName("DATA_EMISSAO")->AsDateTime());
  return q;
}

// Receptions are stored by entity, so the supplier code is first translated to its ID_ENTIDADE; an
// unknown supplier gives null there and a count of 0. The values are arguments and not the dataset
// because Recepcoes also calls it for the note a complement refers to.
std::unique_ptr<TQuery> ConsultaRecepcao(double Numero, const QString &Serie, double Fornecedor) {
  auto q = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_VEN.RECEPCAO_PRODUTO R\n"
                        " WHERE R.NUMERO_NOTA_ENTRADA = :NUMERO AND R.SERIE = :SERIE\n"
                        "   AND R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM KOVRA_MAT.FORNECEDOR F\n"
                        "                         WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR)");
  q->ParamByName("NUMERO")->SetAsFloat(Numero);
  q->ParamByName("SERIE")->SetAsString(Serie);
  q->ParamByName("FORNECEDOR")->SetAsFloat(Fornecedor);
  return q;
}

std::unique_ptr<TQuery> ConsultaOrigemComplemento(TDataSet *d) {
  auto q = NovaConsulta("SELECT SEQUENCIAL_NOTA_ENTRADA FROM KOVRA_MAT.NOTA_ENTRADA\n"
                        " WHERE NOTA_ENTRADA = :NUMERO AND SERIE = :SERIE AND NVL(CODIGO_CLIENTE, CODIGO_FORNECEDOR) = :CLIENTE");
  q->ParamByName("NUMERO")->SetAsFloat(d->FieldByName("NOTA_COMPLEMENTO")->AsFloat());
  q->ParamByName("SERIE")->SetAsString(d->FieldByName("SERIE_COMPLEMENTO")->AsString());
  q->ParamByName("CLIENTE")->SetAsFloat(d->FieldByName("CODIGO_CLIENTE")->AsFloat());
  return q;
}

// A note entered for a client also finds the authorisations of a supplier that is the same entity.
// Sorted by validity because Timbrado reads only the first row: of two matches valid to June and
// to December, the June one is used.
std::unique_ptr<TQuery> ConsultaTimbrado(TDataSet *d) {
  auto q = NovaConsulta("SELECT ID_CONTROLE_TIMBRADO, DATA_VALIDADE FROM KOVRA_FIS.CONTROLE_TIMBRADO\n"
                        " WHERE NUMERO_TIMBRADO = :TIMBRADO\n"
                        "   AND (CODIGO_FORNECEDOR = :FORNECEDOR OR CODIGO_FORNECEDOR IN\n"
                        "        (SELECT F.CODIGO_FORNECEDOR FROM KOVRA_MAT.FORNECEDOR F, KOVRA_FIN.CLIENTE C\n"
                        "          WHERE C.CODIGO_CLIENTE = :CLIENTE AND F.ID_ENTIDADE = C.ID_ENTIDADE))\n"
                        " ORDER BY DATA_VALIDADE");
  q->ParamByName("TIMBRADO")->SetAsString(d->FieldByName("NUMERO_TIMBRADO")->AsString());
  q->ParamByName("FORNECEDOR")->SetAsFloat(d->FieldByName("CODIGO_FORNECEDOR")->AsFloat());
  q->ParamByName("CLIENTE")->SetAsFloat(d->FieldByName("CODIGO_CLIENTE")->AsFloat());
  return q;
}

// USER is the account of the database session, so the permission depends on the login the
// application connects with. Both names are compared in upper case.
std::unique_ptr<TQuery> ConsultaPermissaoCategoria(const QVariant &Categoria) {
  auto q = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_MAT.CATEGORIA_ENTRADA_USUARIO\n"
                        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND UPPER(USERNAME) = UPPER(USER)");
  q->ParamByName("CATEGORIA")->SetAsFloat(Categoria.toDouble());
  return q;
}

// The number is an argument and not read from the row, because a number taken during this save may
// not be in the dataset yet. The other values come from the row.
std::unique_ptr<TQuery> ConsultaRecepcaoFisica(TDataSet *d, double Numero) {
  auto q = NovaConsulta("SELECT R.ID_RECEPCAO_PRODUTO, R.DATA_RECEPCAO FROM KOVRA_VEN.RECEPCAO_PRODUTO R\n"
                        "  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
                        " WHERE R.NUMERO_NOTA_ENTRADA = :NUMERO AND R.SERIE = :SERIE AND R.CODIGO_EMPRESA = :EMPRESA\n"
                        "   AND R.TIPO_DOCUMENTO = 'N' AND E.CODIGO_ENTIDADE = :FORNECEDOR");
  q->ParamByName("NUMERO")->SetAsFloat(Numero);
  q->ParamByName("SERIE")->SetAsString(d->FieldByName("SERIE")->AsString());
  q->ParamByName("EMPRESA")->SetAsFloat(d->FieldByName("CODIGO_EMPRESA")->AsFloat());
  q->ParamByName("FORNECEDOR")->SetAsFloat(d->FieldByName("CODIGO_FORNECEDOR")->AsFloat());
  return q;
}

// At a close: the category the note has as stored, and its cost rows without an asset or, on
// the company's fuel group and family, without litres or km.
std::unique_ptr<TQuery> ConsultaCategoriaGravadaPedeEquipamento(TDataSet *d) {
  auto q = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_MAT.NOTA_ENTRADA N JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
                        "  ON C.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND C.INFORMAR_EQUIPAMENTO_ITEM = 1");
  q->ParamByName("NOTA")->SetAsFloat(d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  return q;
}

// A null asset and a 0 both count as missing.
std::unique_ptr<TQuery> ConsultaDistribuicaoSemBem(TDataSet *d) {
  auto q = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
                        " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(ID_BEM, 0) = 0");
  q->ParamByName("NOTA")->SetAsFloat(d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  return q;
}

// The join to the company's parameters also does the filtering: only materials of its fuel group
// and family remain, and a company without a parameter row counts nothing. Either value missing is
// enough: 40 litres with a km of 0 counts, 40 litres with 1200 km does not.
std::unique_ptr<TQuery> ConsultaCombustivelSemDados(TDataSet *d) {
  auto q = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
                        "  JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = O.CODIGO_MATERIAL\n"
                        "  JOIN KOVRA_FRO.PARAMETRO_EMPRESA P ON P.CODIGO_EMPRESA = :EMPRESA\n"
                        "   AND P.CODIGO_GRUPO_COMBUSTIVEL = M.CODIGO_GRUPO AND P.CODIGO_FAMILIA_COMBUSTIVEL = M.CODIGO_FAMILIA\n"
                        " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
                        "   AND (NVL(O.QUANTIDADE_COMBUSTIVEL, 0) = 0 OR NVL(O.KM_ATUAL, 0) = 0)");
  q->ParamByName("EMPRESA")->SetAsFloat(d->FieldByName("CODIGO_EMPRESA")->AsFloat());
  q->ParamByName("NOTA")->SetAsFloat(d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  return q;
}

// The save's lookups over the reads sent ahead of the checks; a read whose values change on the
// way (a complement's origin, the physical reception of a number just taken) is made when asked.
class TLeiturasGravacao : public TConsultasGravacao {
public:
  // Every query takes its parameters from the row as it stands now, so the object must be built
  // after the user's values are in and before the decision writes anything. Timbrado and Fechando
  // decide which optional reads are made and have to agree with the flags the decision gets.
  TLeiturasGravacao(TF_Nota_Entrada_Novo &Tela, TDataSet *Nota, bool Timbrado, bool Fechando)
      : tela(Tela), h(Tela.Detalhe), d(Nota), leitura(Tela.Q_Nota_Entrada->Database()) {
    // The reads go to the server together, before the first check (inside the save's
    // transaction under a savepoint of their own). A read made for a check that does not come
    // costs a lookup in the same round trip. Nothing the checks write touches the rows read
    // (the number's counter is not one of them).
    duplicada = ConsultaDuplicada(d);
    // A party that is not informed leaves its slot null. ParteAtiva uses the slot without testing
    // it, so it may be asked only for parties flagged in parteInformada.
    for (int i = 0; i < NumeroPartes; ++i)
      if (ParteInformada(d, Partes[i])) partes[i] = ConsultaParteAtiva(Partes[i], campo(Partes[i].codigo)->AsFloat());
    categoria = ConsultaCategoria(campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
    fornecedor = ConsultaFornecedorAtivo(campo("CODIGO_FORNECEDOR")->AsFloat());
    modelo = ConsultaModeloEletronico(campo("ID_MODELO_DOCUMENTO_EFD")->Value());
    estado = ConsultaEstado(campo("UF_CLIENTE_FORNECEDOR")->AsString());
    // Without a property the pointer stays null, which CNPJEmitente accepts and answers from the
    // supplier or client.
    if (!campo("ID_PROPRIEDADE_RURAL")->IsNull()) propriedade = ConsultaPropriedadeRural(campo("ID_PROPRIEDADE_RURAL")->Value());
    ordens = ConsultaOrdensPosteriores(d);
    // Read ahead only for the "EN" flow. Outside it the pointer is null, so Recepcoes may be asked
    // there only with DaOrigem true, which makes its own read.
    if (tela.vFluxoEntrada == "EN")
      recepcao = ConsultaRecepcao(campo("NOTA_ENTRADA")->AsFloat(), campo("SERIE")->AsString(),
                                  campo("CODIGO_FORNECEDOR")->AsFloat());
    // Sent ahead only at a close; at other saves OrigemComplementoExiste makes the read if the
    // check turns out to need it.
    if (Fechando && !campo("NOTA_COMPLEMENTO")->IsNull()) origem = ConsultaOrigemComplemento(d);
    if (Timbrado) timbrado = ConsultaTimbrado(d);
    permissao = ConsultaPermissaoCategoria(campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
    // For an open note the number already in the row is used. In other cases the query does not
    // exist until RecepcaoFisica receives a taken number.
    if (h->NotaAberta) recepcaoFisica = ConsultaRecepcaoFisica(d, campo("NOTA_ENTRADA")->AsFloat());
    if (Fechando) {
      equipamento = ConsultaCategoriaGravadaPedeEquipamento(d);
      semBem = ConsultaDistribuicaoSemBem(d);
      combustivel = ConsultaCombustivelSemDados(d);
    }
    // The read-ahead gets bare pointers; the queries stay owned by the members of this class. Null
    // ones are left out below, as they stand for reads this save does not need.
    leitura.Add(duplicada.get());
    for (const auto &q : partes)
      if (q) leitura.Add(q.get());
    for (TQuery *q : {categoria.get(), fornecedor.get(), modelo.get(), estado.get(), propriedade.get(), ordens.get(),
                      recepcao.get(), origem.get(), timbrado.get(), permissao.get(), recepcaoFisica.get(),
                      equipamento.get(), semBem.get(), combustivel.get()})
      if (q) leitura.Add(q);
    // The header adds its own reads to the same batch, so this has to come before Send; what it
    // returns keeps those reads for ValidaEmissaoCompra and SituacaoNfe.
    cabecalho = h->LeituraGravacaoCabecalho(leitura);
    leitura.Send();
  }

  int Duplicadas() override { return Conta(*duplicada); }
  bool Confirma(const QString &Pergunta, TMsgDlgType Tipo) override {
    return MessageDlg(Pergunta, Tipo, {mbYes, mbNo}) == mrYes;
  }
  // No row counts as inactive: a party whose code or entity is not found is refused like one
  // switched off.
  bool ParteAtiva(TParteNota Parte) override {
    TQuery &q = *partes[Parte];
    q.Open();
    return !q.IsEmpty() && q.FieldByName("ATIVA")->AsInteger() != 0;
  }
  std::optional<TCategoriaGravacao> Categoria() override {
    categoria->Open();
    if (categoria->IsEmpty()) return std::nullopt;
    return CategoriaGravacaoDe(*categoria);
  }
  // Two different answers: nothing when the supplier is missing or inactive, and a text, possibly
  // empty, when it is active. An active supplier without a DIFAL form must not be mistaken for an
  // inactive one.
  std::optional<QString> FornecedorAtivo() override {
    fornecedor->Open();
    if (fornecedor->IsEmpty()) return std::nullopt;
    return fornecedor->FieldByName("FORMA_CALCULO_DIFAL")->AsString();
  }
  bool ModeloEletronico() override {
    modelo->Open();
    return !modelo->IsEmpty() && modelo->Fields(0)->AsInteger() == 1;
  }
  // No value means the state is unknown; a state with a null code gives 0 instead, so the caller
  // can tell the two apart.
  std::optional<int> OrgaoSefaz() override {
    estado->Open();
    if (estado->IsEmpty()) return std::nullopt;
    return estado->FieldByName("CODIGO_ORGAO_SEFAZ")->AsInteger();
  }
  QString CNPJEmitente() override { return tela.CNPJEmitente(d, propriedade.get()); }
  // Uses the header's read when it went out with the batch; otherwise the header's method makes
  // its own.
  bool ValidaEmissaoCompra() override {
    return cabecalho.EmissaoCompra ? h->validar_emissao_compra(*cabecalho.EmissaoCompra) : h->validar_emissao_compra();
  }
  int OrdensPosteriores() override { return Conta(*ordens); }
  // With DaOrigem, BuscaNFOrigem gets the note's and the complement's numbers and returns the note
  // to look for, whose number, series and issuer feed a new reception query. That query replaces
  // the one sent ahead, so from then on recepcao holds the origin's count.
  int Recepcoes(bool DaOrigem, int Devolucao) override {
    if (DaOrigem) {
      // the complement's origin is another note: its reception is read as it is found
      TRetornoNFOrigem nf;
      nf.codigo_empresa = campo("CODIGO_EMPRESA")->AsFloat();
      nf.sequencial_nota_entrada = campo("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
      nf.Nota_Entrada = campo("NOTA_ENTRADA")->AsFloat();
      nf.Serie = campo("SERIE")->AsString();
      nf.Nota_Complemento = campo("NOTA_COMPLEMENTO")->AsFloat();
      nf.Serie_Complemento = campo("SERIE_COMPLEMENTO")->AsString();
      nf.cod_cli_for = campo("CODIGO_FORNECEDOR")->AsFloat();
      nf.devolucao = Devolucao;
      nf = tela.BuscaNFOrigem(nf);
      recepcao = ConsultaRecepcao(nf.Nota_Entrada, nf.Serie, nf.cod_cli_for);
    }
    return Conta(*recepcao);
  }
  // Only EAbort is turned into a refusal. Any other exception, such as a database error, passes
  // through and ends the save as an error.
  bool ContaContabilAceita() override {
    try {
      h->VerificaContaContabilGravacao();
      return true;
    } catch (const EAbort &) {
      return false;  // it said why
    }
  }
  // The query may be missing, because the batch includes it only at a close; it is then made here
  // with the same values.
  bool OrigemComplementoExiste() override {
    if (!origem) origem = ConsultaOrigemComplemento(d);
    origem->Open();
    return !origem->IsEmpty();
  }
  QString SituacaoNfe() override {
    return cabecalho.SituacaoNfe ? h->retornaSituacaoNfe(*cabecalho.SituacaoNfe)
                                 : h->retornaSituacaoNfe(campo("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  }
  // Made when the decision asks and never sent ahead, so a save that needs no number requests
  // none. The query is closed first so that Open runs it again with the new parameters instead of
  // keeping an earlier result, and closed again so that the next save starts afresh.
  QVariant TomaNumero(const QString &Tipo) override {
    TQuery *q = h->Q_NumeroNFe;
    q->Close();
    q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(campo("CODIGO_EMPRESA")->AsFloat());
    q->ParamByName("TIPO_NOTA")->SetAsString(Tipo);
    q->Open();
    const QVariant numero = q->FieldByName("NUMERO_NOTA")->Value();
    q->Close();
    return numero;
  }
  // Available only when the constructor was told Timbrado, since the query does not exist
  // otherwise. Id and validity go back as raw values, so a null validity stays null.
  std::optional<TTimbrado> Timbrado() override {
    timbrado->Open();
    if (timbrado->IsEmpty()) return std::nullopt;
    return TTimbrado{timbrado->FieldByName("ID_CONTROLE_TIMBRADO")->Value(), timbrado->FieldByName("DATA_VALIDADE")->Value()};
  }
  bool UsuarioPodeUsarCategoria() override { return Conta(*permissao) > 0; }
  // A number just taken replaces the query built from the old one. Without it the earlier query
  // must exist, which holds only for a note that was open when the object was built.
  std::optional<TRecepcaoFisica> RecepcaoFisica(const std::optional<QVariant> &NumeroTomado) override {
    // the physical reception is looked up by the number taken
    if (NumeroTomado) recepcaoFisica = ConsultaRecepcaoFisica(d, NumeroTomado->toDouble());
    recepcaoFisica->Open();
    if (recepcaoFisica->IsEmpty()) return std::nullopt;
    return TRecepcaoFisica{recepcaoFisica->FieldByName("ID_RECEPCAO_PRODUTO")->AsString(),
                           recepcaoFisica->FieldByName("DATA_RECEPCAO")->AsDateTime().date()};
  }

  // This answer and the next two have their queries only when the save closes the note, so they
  // may be asked only then.
  bool CategoriaGravadaPedeEquipamento() override { return Conta(*equipamento) > 0; }
  bool DistribuicaoSemBem() override { return Conta(*semBem) > 0; }
  bool CombustivelSemQuantidadeOuKm() override { return Conta(*combustivel) > 0; }

private:
  TField *campo(const char *nome) const { return d->FieldByName(nome); }
  // Expects a query with a column named N. Opening a query that is already open does nothing, so
  // asking twice costs no second read.
  static int Conta(TQuery &q) {
    q.Open();
    return q.FieldByName("N")->AsInteger();
  }
  // Screen, header and row are borrowed, not owned. The object lives only for the length of one
  // BeforePost, in which all three stay alive.
  TF_Nota_Entrada_Novo &tela;
  TF_Nota_Entrada_Detalhe_Novo *h;
  TDataSet *d;
  TDatabase::ReadAhead leitura;
  // A null pointer means the read was not made for this save; the methods that test for it make
  // the read themselves.
  std::unique_ptr<TQuery> duplicada, partes[NumeroPartes], categoria, fornecedor, modelo, estado, propriedade, ordens,
      recepcao, origem, timbrado, permissao, recepcaoFisica, equipamento, semBem, combustivel;
  TF_Nota_Entrada_Detalhe_Novo::TLeiturasCabecalho cabecalho;
};

}  // namespace

// The document of the rural property comes first when there is one; failing that, the client's is
// used for a note without a supplier and the supplier's for the others. Propriedade may be null,
// and the query is opened here if the caller has not done so.
QString TF_Nota_Entrada_Novo::CNPJEmitente(TDataSet *d, TQuery *Propriedade) {
  if (Propriedade) {
    Propriedade->Open();
    if (!Propriedade->IsEmpty()) return Propriedade->FieldByName("CNPJ")->AsString();
  }
  return d->FieldByName("CODIGO_FORNECEDOR")->IsNull() ? d->FieldByName("CGC_CLIENTE")->AsString()
                                                       : d->FieldByName("CGC_FORNECEDOR")->AsString();
}

// The save's checks are decided apart (DecideGravacaoEntrada); here the row and the header are
// read, the lookups answered, and the decision applied: what it sets is written, then its
// refusal shown with the focus on the control at fault, and the post aborted.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost(TDataSet *d) {
  TF_Nota_Entrada_Detalhe_Novo *h = Detalhe;
  auto campo = [d](const char *nome) { return d->FieldByName(nome); };
  auto data = [&campo](const char *nome) { return campo(nome)->AsDateTime().date(); };

  // The decision works on this copy and not on the dataset, so everything it depends on must be
  // filled in here; a field left out keeps its default and its check sees no value.
  TNotaGravacao n;
  n.inserindo = d->State() == dsInsert;
  n.aberta = h->NotaAberta;
  n.situacao = campo("SITUACAO")->AsString();
  const QString situacaoAntes = campo("SITUACAO")->OldValue().toString();
  // A close is the change to "F", not the state: "A" to "F" is closing, "F" to "F" is not. A new
  // row has no old value, so one inserted directly as "F" also counts as closing.
  n.fechando = n.situacao == "F" && situacaoAntes != "F";
  // Looks only at the status before the edit, so it is true both for a closed note being reopened
  // ("F" to "A") and for one edited while it stays closed ("F" to "F").
  n.deFechada = d->State() == dsEdit && situacaoAntes == "F";
  n.importadaPelaApi = !campo("IMPORTACAO_ALBIRON_API")->IsNull();
  n.importada = campo("IMPORTADA")->AsInteger() == 1;
  n.notaImportada = vNotaImportada;
  n.cabecalhoVisivel = h->Showing();
  n.chave = campo("CHAVE_ACESSO_NFE")->AsString().trimmed();
  n.erroChaveSefaz = h->ErroChaveAcessoSefaz;
  n.serie = campo("SERIE")->AsString();
  n.produtorRural = h->vNFE_Produtor_Rural == 1;
  // Reads whichever field the issuer's edit is bound to at the moment, and the label beside it
  // supplies the name for messages, so both follow the header's current setting of supplier or
  // client.
  n.emitente = campo(h->DBEdit1->DataField().toUtf8().constData())->AsString().trimmed();
  n.rotuloEmitente = h->Label1->Caption();
  for (int i = 0; i < NumeroPartes; ++i) n.parteInformada[i] = ParteInformada(d, Partes[i]);
  n.codigoModelo = campo("CODIGO_MODELO_DOCUMENTO")->AsString();
  n.chaveHabilitada = h->DBEdit_ChaveAcessoNFe->Enabled();
  n.uf = campo("UF_CLIENTE_FORNECEDOR")->AsString();
  // Digits only, so that punctuation cannot make two equal numbers differ; with the company's
  // query closed the text is empty.
  n.cnpjEmpresa = Digitos(Q_Empresa->Active() ? Q_Empresa->FieldByName("CNPJ")->AsString() : QString());
  n.dataEmissao = campo("DATA_EMISSAO")->AsDateTime();
  n.dataEntrada = data("DATA_ENTRADA");
  n.numero = campo("NOTA_ENTRADA")->AsFloat();
  n.numeroInteiro = campo("NOTA_ENTRADA")->AsInteger();
  n.numeroTexto = campo("NOTA_ENTRADA")->AsString();
  n.temComplemento = !campo("NOTA_COMPLEMENTO")->IsNull();
  n.complemento = campo("NOTA_COMPLEMENTO")->AsFloat();
  n.complementoTexto = campo("NOTA_COMPLEMENTO")->AsString();
  n.serieComplemento = campo("SERIE_COMPLEMENTO")->AsString();
  n.nomeCategoria = campo("NOME_CATEGORIA")->AsString();
  n.fluxoEntrada = vFluxoEntrada == "EN";
  n.temRecepcao = !campo("ID_RECEPCAO_PRODUTO")->IsNull();
  n.planoContasUnificado = h->plano_contas_unificado == 1;
  n.imprimeNota = campo("IMPRIME_NOTA")->AsInteger() == 1;
  n.validaOrdemAnimais = h->valida_ordem_compra_animais;
  n.temOrdemAnimais = h->qryOrdCompAnimais->Active() && !h->qryOrdCompAnimais->IsEmpty();
  n.valorTotal = campo("VALOR_TOTAL")->AsFloat();
  // Needs the configuration open, the country code 5860 and a number in the row. The flag also
  // makes the constructor below build the query that Timbrado opens, so the two cannot disagree.
  n.timbrado = Q_ConfigKovra->Active() && Q_ConfigKovra->FieldByName("CODIGO_PAIS_EMPRESA")->AsInteger() == 5860 &&
               !campo("NUMERO_TIMBRADO")->IsNull();
  n.contratoDespesa = h->contrato_despesa == 1;
  n.temContrato = !campo("ID_CONTRATO")->IsNull();
  // Left without a value when the field is null, so that a missing due date is not taken for a
  // real one.
  if (!campo("VENCIMENTO_PARCELA")->IsNull()) n.vencimentoParcela = data("VENCIMENTO_PARCELA");
  n.temOrigemFrete = !campo("ORIGEM_FRETE")->IsNull();
  n.temDestinoFrete = !campo("DESTINO_FRETE")->IsNull();

  // Building this object sends the reads, so n.timbrado and n.fechando must be final by now.
  TLeiturasGravacao consultas(*this, d, n.timbrado, n.fechando);
  // Besides answering lookups, the decision may ask the user through Confirma and take a number
  // through TomaNumero, so it must run once per save.
  const TDecisaoGravacao decisao = DecideGravacaoEntrada(n, consultas);

  // Each optional result is written only when present; an absent one leaves the field as the user
  // had it. They are written even when a refusal follows, so the row on screen keeps them while
  // the post is aborted.
  if (decisao.formaCalculoDifal) campo("FORMA_CALCULO_DIFAL")->SetAsString(*decisao.formaCalculoDifal);
  if (decisao.limpaChave) campo("CHAVE_ACESSO_NFE")->Clear();
  if (decisao.origem) campo("ORIGEM")->SetAsString(*decisao.origem);
  if (decisao.situacao) campo("SITUACAO")->SetAsString(*decisao.situacao);
  if (decisao.numero) campo("NOTA_ENTRADA")->SetValue(*decisao.numero);
  if (decisao.timbrado) {
    campo("ID_CONTROLE_TIMBRADO")->SetValue(decisao.timbrado->id);
    campo("DATA_VALIDADE")->SetValue(decisao.timbrado->validade);
  }
  // The decision gives a day without a time; it is stored as midnight.
  if (decisao.dataEntrada) campo("DATA_ENTRADA")->SetAsDateTime(QDateTime(*decisao.dataEntrada, QTime(0, 0)));

  // A warning alone does not stop the save: without a refusal the handler returns and the post
  // goes on.
  if (!decisao.aviso.isEmpty()) MessageDlg(decisao.aviso, mtWarning, {mbOK});
  if (!decisao.recusa) return;
  const TRecusaGravacao &r = *decisao.recusa;
  // A refusal without text ends silently, as when the reason was already shown. Abort raises, so
  // nothing below runs.
  if (r.mensagem.isEmpty()) Abort();
  if (!r.titulo.isEmpty()) Recusa(r.mensagem, r.titulo, MB_ICONWARNING);
  // the focus moves only on the header showing
  TWinControl *foco = nullptr;
  // The control is only chosen here; the focus moves after the box is closed. Nenhum leaves the
  // pointer null and the focus where it was.
  switch (r.foco) {
  case TFocoGravacao::Nenhum: break;
  case TFocoGravacao::Emitente: foco = h->DBEdit1; break;
  case TFocoGravacao::Modelo: foco = h->DBEdtModeloDocumento; break;
  case TFocoGravacao::Chave: foco = h->DBEdit_ChaveAcessoNFe; break;
  case TFocoGravacao::Serie: foco = h->DBEdit3; break;
  }
  MessageDlg(r.mensagem, r.tipo, {mbOK});
  // The page is changed before CanFocus is tested, because a control on a hidden page cannot take
  // the focus.
  if (r.foco == TFocoGravacao::Modelo) h->PageControl1->SetActivePage(h->TabSheetItens);
  if (foco && h->Showing() && foco->CanFocus()) foco->SetFocus();
  // Returning normally from this event would let the row be posted, so the refusal must end in
  // this exception, which shows no further box.
  Abort();
}
