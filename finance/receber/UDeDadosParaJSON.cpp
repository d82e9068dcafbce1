/*
 * Turns the record a query stands on into one JSON object for the slip service. Constant tables
 * pair query columns with API members and are built into maps when the module loads; LinhaParaJSON
 * walks such a map entry by entry. A column the query lacks gets its default from Padrao, and one
 * it has is converted by Valor, where the TRegraJSON passed by the caller changes some formats.
 * The maps are shared by all callers and handed out by const reference.
 */
#include "UDeDadosParaJSON.h"

#include "DB.h"
#include "SysUtils.h"

// The map takes ownership of the entry. Keys are not checked for duplicates: a repeated one is
// stored too, but Find keeps answering with the first.
void TMapaCampos::Add(const QString &chave, std::unique_ptr<TDeDadosParaJSON> entrada) {
  entradas.emplace_back(chave, std::move(entrada));
}

// Linear search ignoring case, so a field named "Valor" finds the key "VALOR". The pointer still
// belongs to the map; nullptr means that no key matches.
const TDeDadosParaJSON *TMapaCampos::Find(const QString &chave) const {
  for (const auto &[nome, entrada] : entradas)
    if (nome.compare(chave, Qt::CaseInsensitive) == 0) return entrada.get();
  return nullptr;
}

namespace {

// coluna serves both as the column looked up in the query and as the key in the map; membro is the
// name written to the JSON.
struct TEntrada {
  const char *coluna, *membro;
  TJSONTipoCampo tipo;
};

// The service's slip, member by member; an entry without a column always has its default.
const TEntrada EntradasTitulo[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"CODIGO_PROTESTO", "titulocodprotesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
    {"hibrido", "hibrido", tpBoolean},
};

const TEntrada EntradasTipoImpressao[] = {{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}};

// N is deduced from the array, so a new table row needs no count to be updated. Rows are added in
// table order, with the column as key, and rows without a column all share the empty key.
template <size_t N> TMapaCampos Monta(const TEntrada (&entradas)[N]) {
  TMapaCampos mapa;
  for (const TEntrada &e : entradas)
    mapa.Add(QString::fromUtf8(e.coluna),
             std::make_unique<TDeDadosParaJSON>(QString::fromUtf8(e.coluna), QString::fromUtf8(e.membro), e.tipo));
  return mapa;
}

// The maps live from the module's load to its unload.
const TMapaCampos Titulo = Monta(EntradasTitulo);
const TMapaCampos TipoImpressao = Monta(EntradasTipoImpressao);

bool Inteiro(const TField *f) {
  switch (f->DataType()) {
  case ftSmallint: case ftInteger: case ftWord: case ftLargeint: case ftAutoInc: return true;
  default: return false;
  }
}
// The BCD types count as floating point here, so Valor reads them through AsFloat wherever it
// writes a number or a money text.
bool PontoFlutuante(const TField *f) {
  switch (f->DataType()) {
  case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd: return true;
  default: return false;
  }
}

// Used only when the column is absent from the query or the entry names none; a column that is
// present but empty goes through Valor instead. tpNumeric, tpInteger and tpMoney share the last
// case and give the number 0.
TJSONValue Padrao(TJSONTipoCampo tipo) {
  switch (tipo) {
  case tpString: return TJSONValue::String({});
  case tpBoolean: return TJSONValue::Boolean(false);
  case tpDate: case tpDateTime: return {};
  default: return TJSONValue::NumberToken("0");
  }
}

// The member of a column found in the query; false when the kind writes none for it.
bool Valor(const TField *f, TJSONTipoCampo tipo, TRegraJSON regra, TJSONValue &valor) {
  switch (tipo) {
  case tpString:
    // Under rjLoteBoletos the capital "Á" becomes "A"; other accented letters pass unchanged.
    valor = TJSONValue::String(regra == rjLoteBoletos ? f->AsString().replace(QChar(0xC1), 'A') : f->AsString());
    return true;
  case tpNumeric:
    // The integer is written from its 64-bit value as digits, so a long number is not rounded by
    // passing through a double.
    if (Inteiro(f)) valor = TJSONValue::NumberToken(QString::number(f->AsLargeInt()));
    else if (!PontoFlutuante(f)) return false;
    else if (regra == rjLoteBoletos) valor = TJSONValue::String(f->AsString());
    else valor = TJSONValue::Number(f->AsFloat());
    return true;
  case tpInteger: valor = TJSONValue::NumberToken(QString::number(f->AsLargeInt())); return true;
  case tpBoolean: valor = TJSONValue::Boolean(f->AsBoolean()); return true;
  case tpDate:
  case tpDateTime: {
    // An empty date is caught by its text before AsDateTime is read, and gives the same value as
    // Padrao does for a missing date column.
    if (Trim(f->AsString()).isEmpty()) {
      valor = {};
      return true;
    }
    const QDateTime d = f->AsDateTime();
    QString texto = d.toString("dd-MM-yyyy");
    // The two rules differ only in the separator before the milliseconds: 14:07:09.120 under
    // rjLoteBoletos, 14:07:09:120 otherwise. The quotes keep the T literal in the format.
    if (tipo == tpDateTime) texto += d.toString(regra == rjLoteBoletos ? "'T'HH:mm:ss.zzz" : "'T'HH:mm:ss:zzz");
    valor = TJSONValue::String(texto);
    return true;
  }
  case tpMoney:
    // Money is written only under rjLoteBoletos and from a floating-point column; in other cases
    // the member is left out of the object.
    if (regra != rjLoteBoletos || !PontoFlutuante(f)) return false;
    valor = TJSONValue::String(FormatFloat("#,##0.00", f->AsFloat()));
    return true;
  }
  return false;
}

}  // namespace

const TMapaCampos &MapaCamposTitulo() { return Titulo; }
const TMapaCampos &MapaCamposTipoImpressao() { return TipoImpressao; }

// Reads the current record without moving the query, so a caller that wants several rows advances
// it between calls.
TJSONValue LinhaParaJSON(TDataSet *Query, const TMapaCampos &Mapa, TRegraJSON Regra) {
  TJSONValue objeto = TJSONValue::Object();
  for (int i = 0; i < Mapa.Count(); ++i) {
    const TDeDadosParaJSON &entrada = Mapa.Item(i);
    const TField *campo = entrada.NomeColunaDataSet().isEmpty() ? nullptr : Query->FindField(entrada.NomeColunaDataSet());
    if (!campo) {
      objeto.AddPair(entrada.NomeColunaAPI(), Padrao(entrada.TipoDoCampoJSON()));
      continue;
    }
    // the entry kept under the column's name writes it
    const TDeDadosParaJSON *chave = Mapa.Find(campo->FieldName());
    // Find returns the first entry with that key, so a column listed twice would be written by its
    // first entry both times; each named column must appear once per table.
    const TDeDadosParaJSON &quem = chave ? *chave : entrada;
    TJSONValue valor;
    // A false from Valor leaves the member out altogether, unlike a missing column, whose member
    // is still written with its default.
    if (Valor(campo, quem.TipoDoCampoJSON(), Regra, valor)) objeto.AddPair(quem.NomeColunaAPI(), std::move(valor));
  }
  return objeto;
}
