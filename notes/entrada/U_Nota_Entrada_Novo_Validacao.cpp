// The checks of every save of an incoming invoice, in their fixed order, and the fields
// they complete. A refusal shows its message and aborts the post; the header's save then
// rolls its transaction back, the number taken included.
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include "Recusa.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

#include <QRegularExpression>

#include <iterator>
#include <memory>

namespace {

QString Digitos(const QString &texto) { return QString(texto).remove(QRegularExpression("\\D")); }

// The reads of the checks below, each made in one place: its check opens it, and the save
// adds the same read to its read-ahead.
std::unique_ptr<TQuery> ConsultaPropriedadeRural(const QVariant &Propriedade) {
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
  q->ParamByName("PROPRIEDADE")->SetDataType(ftFloat);
  q->ParamByName("PROPRIEDADE")->SetValue(campo("ID_PROPRIEDADE_RURAL")->Value());
  return q;
}

// A party of the note (its code, name and table) and what is said when its entity is inactive.
struct Parte {
  const char *codigo, *nome, *tabela, *chave, *mensagem;
};
const Parte Partes[] = {
    {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "KOVRA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
     "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "KOVRA_FIN.CLIENTE", "CODIGO_CLIENTE",
     "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "KOVRA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA",
     "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
    {"CODIGO_FUNCIONARIO", "NOME", "KOVRA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO",
     "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}};

bool ParteInformada(TDataSet *d, const Parte &p) {
  const TField *codigo = d->FieldByName(p.codigo);
  return !codigo->IsNull() && codigo->AsFloat() != 0 && !d->FieldByName(p.nome)->AsString().isEmpty();
}

// Whether the party's entity is active (no row: it is not); the table and key are the fixed
// names above.
std::unique_ptr<TQuery> ConsultaParteAtiva(const Parte &p, double Codigo) {
  auto q = NovaConsulta(QString("SELECT NVL(E.ATIVA, 0) ATIVA FROM %1 P JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
                            " WHERE P.%2 = :CODIGO")
                        .arg(p.tabela, p.chave));
  q->ParamByName("CODIGO")->SetAsFloat(Codigo);
  return q;
}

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

std::unique_ptr<TQuery> ConsultaFornecedorAtivo(double Fornecedor) {
  auto q = NovaConsulta("SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, FORMA_CALCULO_DIFAL FROM KOVRA_MAT.FORNECEDOR\n"
                        " WHERE CODIGO_FORNECEDOR = :FORNECEDOR AND SITUACAO = 'A'");
  q->ParamByName("FORNECEDOR")->SetAsFloat(Fornecedor);
  return q;
}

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

std::unique_ptr<TQuery> ConsultaOrdensPosteriores(TDataSet *d) {
  auto q = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_MAT.V_ORDEM_COMPRA_ENTREGUE\n"
                        " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND DATA_EMISSAO > :EMISSAO");
  q->ParamByName("NOTA")->SetAsFloat(d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  q->ParamByName("EMISSAO")->SetAsDateTime(d->FieldByName("DATA_EMISSAO")->AsDateTime());
  return q;
}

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

std::unique_ptr<TQuery> ConsultaPermissaoCategoria(const QVariant &Categoria) {
  auto q = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_MAT.CATEGORIA_ENTRADA_USUARIO\n"
                        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND UPPER(USERNAME) = UPPER(USER)");
  q->ParamByName("CATEGORIA")->SetAsFloat(Categoria.toDouble());
  return q;
}

std::unique_ptr<TQuery> ConsultaRecepcaoFisica(TDataSet *d) {
  auto q = NovaConsulta("SELECT R.ID_RECEPCAO_PRODUTO, R.DATA_RECEPCAO FROM KOVRA_VEN.RECEPCAO_PRODUTO R\n"
                        "  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
                        " WHERE R.NUMERO_NOTA_ENTRADA = :NUMERO AND R.SERIE = :SERIE AND R.CODIGO_EMPRESA = :EMPRESA\n"
                        "   AND R.TIPO_DOCUMENTO = 'N' AND E.CODIGO_ENTIDADE = :FORNECEDOR");
  q->ParamByName("NUMERO")->SetAsFloat(d->FieldByName("NOTA_ENTRADA")->AsFloat());
  q->ParamByName("SERIE")->SetAsString(d->FieldByName("SERIE")->AsString());
  q->ParamByName("EMPRESA")->SetAsFloat(d->FieldByName("CODIGO_EMPRESA")->AsFloat());
  q->ParamByName("FORNECEDOR")->SetAsFloat(d->FieldByName("CODIGO_FORNECEDOR")->AsFloat());
  return q;
}

}  // namespace

bool TF_Nota_Entrada_Novo::EletronicoComChaveHabilitada(TQuery &Modelo) {
  Modelo.Open();
  return !Modelo.IsEmpty() && Modelo.Fields(0)->AsInteger() == 1 && Detalhe && Detalhe->DBEdit_ChaveAcessoNFe->Enabled();
}

QString TF_Nota_Entrada_Novo::CNPJEmitente(TDataSet *d, TQuery *Propriedade) {
  if (Propriedade) {
    Propriedade->Open();
    if (!Propriedade->IsEmpty()) return Propriedade->FieldByName("CNPJ")->AsString();
  }
  return d->FieldByName("CODIGO_FORNECEDOR")->IsNull() ? d->FieldByName("CGC_CLIENTE")->AsString()
                                                       : d->FieldByName("CGC_FORNECEDOR")->AsString();
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost(TDataSet *d) {
  TF_Nota_Entrada_Detalhe_Novo *h = Detalhe;
  const bool naTela = h && h->Showing();
  auto foca = [naTela](TWinControl *c) {
    if (naTela && c->CanFocus()) c->SetFocus();
  };
  auto campo = [d](const char *nome) { return d->FieldByName(nome); };
  const bool inserindo = d->State() == dsInsert;
  const bool aberta = h->NotaAberta;
  const bool fechando = campo("SITUACAO")->AsString() == "F" && campo("SITUACAO")->OldValue().toString() != "F";
  const QVariant categoria = campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();

  // The reads of the checks below go to the server together, before the first check (inside
  // the save's transaction under a savepoint of their own). A read made for a check that does
  // not come (its category flag off) costs a lookup in the same round trip. Nothing the checks
  // write touches the rows read (the number's counter is not one of them); a read whose
  // values change on the way (the number taken at 21, a complement's origin) is read when its
  // check comes, as they then stand.
  // Each read is made once: its check opens the query the read-ahead sent.
  TDatabase::ReadAhead leitura(Q_Nota_Entrada->Database());
  const bool timbrado = Q_ConfigKovra->Active() && Q_ConfigKovra->FieldByName("CODIGO_PAIS_EMPRESA")->AsInteger() == 5860 &&
                        !campo("NUMERO_TIMBRADO")->IsNull();
  const auto duplicada = ConsultaDuplicada(d);
  std::unique_ptr<TQuery> partes[std::size(Partes)];
  for (size_t i = 0; i < std::size(Partes); ++i)
    if (ParteInformada(d, Partes[i])) partes[i] = ConsultaParteAtiva(Partes[i], campo(Partes[i].codigo)->AsFloat());
  const auto categoriaLida = ConsultaCategoria(categoria);
  const auto fornecedor = ConsultaFornecedorAtivo(campo("CODIGO_FORNECEDOR")->AsFloat());
  const auto modelo = ConsultaModeloEletronico(campo("ID_MODELO_DOCUMENTO_EFD")->Value());
  const auto estado = ConsultaEstado(campo("UF_CLIENTE_FORNECEDOR")->AsString());
  const auto propriedade = campo("ID_PROPRIEDADE_RURAL")->IsNull()
                               ? nullptr
                               : ConsultaPropriedadeRural(campo("ID_PROPRIEDADE_RURAL")->Value());
  const auto ordens = ConsultaOrdensPosteriores(d);
  auto recepcao = vFluxoEntrada == "EN" ? ConsultaRecepcao(campo("NOTA_ENTRADA")->AsFloat(), campo("SERIE")->AsString(),
                                                           campo("CODIGO_FORNECEDOR")->AsFloat())
                                        : nullptr;
  auto origem = fechando && !campo("NOTA_COMPLEMENTO")->IsNull() ? ConsultaOrigemComplemento(d) : nullptr;
  const auto timbradoLido = timbrado ? ConsultaTimbrado(d) : nullptr;
  const auto permissao = ConsultaPermissaoCategoria(categoria);
  auto recepcaoFisica = aberta ? ConsultaRecepcaoFisica(d) : nullptr;
  leitura.Add(duplicada.get());
  for (const auto &q : partes)
    if (q) leitura.Add(q.get());
  for (TQuery *q : {categoriaLida.get(), fornecedor.get(), modelo.get(), estado.get(), propriedade.get(), ordens.get(),
                    recepcao.get(), origem.get(), timbradoLido.get(), permissao.get(), recepcaoFisica.get()})
    if (q) leitura.Add(q);
  const auto cabecalho = h->LeituraGravacaoCabecalho(leitura);
  leitura.Send();

  // 1-3
  if (!campo("IMPORTACAO_ALBIRON_API")->IsNull())
    Recusa("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o "
           "cadastro de Manutenção Nota Entrada! ");
  const QString chave = campo("CHAVE_ACESSO_NFE")->AsString().trimmed();
  const QString erroSefaz = h->ErroChaveAcessoSefaz.trimmed();
  if ((erroSefaz == "CANCELADA" || erroSefaz == "NÃO LOCALIZADA") && !chave.isEmpty())
    Recusa("Não é permitido gravar essa Nota com a Chave de acesso " + chave + " pois ela se encontra com a situação " +
           h->ErroChaveAcessoSefaz + ", na SEFAZ! Por favor,verifique! ");
  const QString serie = campo("SERIE")->AsString();
  if (h->vNFE_Produtor_Rural == 1 && !serie.isEmpty()) {
    bool numerica = false;
    const int s = serie.trimmed().toInt(&numerica);
    if (!numerica || s < 920 || s > 969)
      Recusa("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
             "configuração nos Parametros Comerciais, aba Faturamento!");
  }
  // 4. Issuer present
  if (!vNotaImportada && campo(h->DBEdit1->DataField().toUtf8().constData())->AsString().trimmed().isEmpty())
    Recusa("Informe o " + h->Label1->Caption() + " para prosseguir com o cadastro da Nota de Entrada");

  // 5. Possible duplicate
  {
    TQuery *q = duplicada.get();
    q->Open();
    if (q->FieldByName("N")->AsInteger() > 0 &&
        MessageDlg("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em "
                   "maiúsculo ou minúsculo no campo \"Espécie\".\nDeseja realmente gravar essa Nota Fiscal?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      Abort();
  }

  // 6. Inactive parties
  for (size_t i = 0; i < std::size(Partes); ++i) {
    TQuery *q = partes[i].get();
    if (!q) continue;
    q->Open();
    if (q->IsEmpty() || q->FieldByName("ATIVA")->AsInteger() == 0) Recusa(Partes[i].mensagem);
  }

  // 7. Document model
  if (aberta && campo("CODIGO_MODELO_DOCUMENTO")->AsString().trimmed().isEmpty()) {
    MessageDlg("É necessário informar o Modelo do Documento na Aba Dados! ", mtError, {mbOK});
    h->PageControl1->SetActivePage(h->TabSheetItens);
    foca(h->DBEdtModeloDocumento);
    Abort();
  }

  // 8. Category
  categoriaLida->Open();
  TQuery *cat = categoriaLida->IsEmpty() ? nullptr : categoriaLida.get();
  auto flag = [cat](const char *nome) { return cat ? cat->FieldByName(nome)->AsInteger() : 0; };
  const int devolucao = flag("DEVOLUCAO");
  if (cat) {
    if (devolucao != 1) {
      TQuery *f = fornecedor.get();
      f->Open();
      if (f->IsEmpty()) {
        MessageDlg("Fornecedor inexistente ou inativo!", mtError, {mbOK});
        foca(h->DBEdit1);
        Abort();
      }
      if (!f->FieldByName("FORMA_CALCULO_DIFAL")->AsString().isEmpty())
        campo("FORMA_CALCULO_DIFAL")->SetAsString(f->FieldByName("FORMA_CALCULO_DIFAL")->AsString());
    }
    if (flag("ATIVA") == 0 && inserindo) Recusa("Categoria informada não está ativa!");
  }

  // 9-10. Electronic document
  if (EletronicoComChaveHabilitada(*modelo)) {
    if (chave.isEmpty()) {
      MessageDlg("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!", mtWarning, {mbOK});
      foca(h->DBEdit_ChaveAcessoNFe);
      Abort();
    }
    bool numerica = false;
    const int serieNumero = serie.trimmed().toInt(&numerica);
    if (!numerica) {
      MessageDlg("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!", mtWarning, {mbOK});
      foca(h->DBEdit3);
      Abort();
    }
    const QString uf = campo("UF_CLIENTE_FORNECEDOR")->AsString();
    estado->Open();
    if (estado->IsEmpty())
      Recusa("Estado (" + uf + ") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por "
             "Favor Verifique o Cadastro!",
             mtWarning);
    const int orgao = estado->FieldByName("CODIGO_ORGAO_SEFAZ")->AsInteger();
    if (orgao == 0)
      Recusa("É Necessário informar o Código do Orgão Sefaz para o Estado " + uf +
                 ", Esse Código deve ser informado no Cadastro de estado!",
             mtWarning);
    const QString empresa = Digitos(Q_Empresa->Active() ? Q_Empresa->FieldByName("CNPJ")->AsString() : QString());
    QString erro;
    ValidaChaveAcesso(chave, orgao, Digitos(CNPJEmitente(d, propriedade.get())), QDateTimeToDateTime(campo("DATA_EMISSAO")->AsDateTime()),
                      campo("CODIGO_MODELO_DOCUMENTO")->AsString().toInt(), serieNumero,
                      campo("NOTA_ENTRADA")->AsInteger(), empresa, erro);
    // a key that does not match the note is refused also when an import saves it unseen
    if (!erro.isEmpty()) {
      MessageDlg(erro, mtWarning, {mbOK});
      foca(h->DBEdit_ChaveAcessoNFe);
      Abort();
    }
  } else if (campo("IMPORTADA")->AsInteger() != 1) {
    // an imported note keeps the key of its XML (the update statement never writes over it):
    // cleared here it would only leave the screen, and the next save, without it
    campo("CHAVE_ACESSO_NFE")->Clear();
  }

  // 11. Complement of itself
  if (!campo("NOTA_COMPLEMENTO")->IsNull() && campo("NOTA_COMPLEMENTO")->AsFloat() == campo("NOTA_ENTRADA")->AsFloat() &&
      campo("SERIE_COMPLEMENTO")->AsString() == serie)
    Recusa("O N° da NF(" + campo("NOTA_ENTRADA")->AsString() + "/" + serie + ")" +
           " não pode ser igual ao N° da NF Complementar(" + campo("NOTA_COMPLEMENTO")->AsString() + "/" +
               campo("SERIE_COMPLEMENTO")->AsString() + ")",
           ".:: Advertência ::.", MB_ICONWARNING);

  // 12. Purchase orders issued after the note
  if (cabecalho.EmissaoCompra ? h->validar_emissao_compra(*cabecalho.EmissaoCompra) : h->validar_emissao_compra()) {
    TQuery *q = ordens.get();
    q->Open();
    if (q->FieldByName("N")->AsInteger() > 0)
      Recusa("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !");
  }

  // 13-14
  if (inserindo && devolucao == 1) campo("ORIGEM")->SetAsString(flag("IMPRIME_NOTA_DEVOLUCAO") == 1 ? "D" : "M");
  const bool pedeRecepcao = flag("SOLICITA_NUMERO_RECEPCAO") == 1;
  const bool exigeAnimais = flag("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1;

  // 15. Reception in the entry flow
  if (vFluxoEntrada == "EN" && devolucao != 1) {
    TRetornoNFOrigem nf;
    nf.codigo_empresa = campo("CODIGO_EMPRESA")->AsFloat();
    nf.sequencial_nota_entrada = campo("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
    nf.Nota_Entrada = campo("NOTA_ENTRADA")->AsFloat();
    nf.Serie = serie;
    nf.Nota_Complemento = campo("NOTA_COMPLEMENTO")->AsFloat();
    nf.Serie_Complemento = campo("SERIE_COMPLEMENTO")->AsString();
    nf.cod_cli_for = campo("CODIGO_FORNECEDOR")->AsFloat();
    nf.devolucao = devolucao;
    // the complement's origin is another note: its reception is read as it is found
    if (flag("NOTA_COMPLEMENTO") == 1) {
      nf = BuscaNFOrigem(nf);
      recepcao = ConsultaRecepcao(nf.Nota_Entrada, nf.Serie, nf.cod_cli_for);
    }
    TQuery *q = recepcao.get();
    q->Open();
    const bool existeRecepcao = q->FieldByName("N")->AsInteger() > 0;
    if (cat && cat->FieldByName("ATUALIZA_ESTOQUE_ENTRADA")->AsString() == "S") {
      if (existeRecepcao && pedeRecepcao && campo("ID_RECEPCAO_PRODUTO")->IsNull())
        Recusa("Não existe recepção para esta nota. É necessário recepcionar a mercadoria.");
    } else if (existeRecepcao) {
      Recusa("A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta nota.\n"
             "Não é possível gravar a nota.");
    }
  }

  // 16. Reception required
  if (pedeRecepcao && campo("ID_RECEPCAO_PRODUTO")->IsNull())
    Recusa("A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\n"
           "Informe uma Recepção!");

  // 17. Accounting account (the unified chart)
  if (h->plano_contas_unificado == 1) h->VerificaContaContabilGravacao();

  // 18. Origin of a complementary return
  if (flag("NOTA_COMPLEMENTO") == 1 && devolucao == 1 && fechando) {
    if (!origem) origem = ConsultaOrigemComplemento(d);
    TQuery *q = origem.get();
    q->Open();
    if (q->IsEmpty())
      Recusa("A categoria Informada (" + campo("NOME_CATEGORIA")->AsString() +
                 ") é do tipo \"Nota de Complemento\" e necessita da NF de Origem. \nA NF informada (" +
                 campo("NOTA_COMPLEMENTO")->AsString() + "-" + campo("SERIE_COMPLEMENTO")->AsString() +
                 ") não existe.",
             ".:: Advertência ::.", MB_ICONWARNING);
  }

  // 19-20. The numbering is serialised by the counter row GERAR_NUMERO_NFE locks (below).
  const QString situacaoNfe = cabecalho.SituacaoNfe ? h->retornaSituacaoNfe(*cabecalho.SituacaoNfe)
                                                    : h->retornaSituacaoNfe(campo("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  if (situacaoNfe == "C" && campo("SITUACAO")->AsString() != "C")
    campo("SITUACAO")->SetAsString("C");

  // 21. Number of a note the company prints, taken in the save's transaction
  if (inserindo && campo("IMPRIME_NOTA")->AsInteger() == 1) {
    h->Q_NumeroNFe->Close();
    h->Q_NumeroNFe->ParamByName("CODIGO_EMPRESA")->SetAsFloat(campo("CODIGO_EMPRESA")->AsFloat());
    h->Q_NumeroNFe->ParamByName("TIPO_NOTA")->SetAsString(devolucao == 1 ? "DS" : h->vNFE_Produtor_Rural == 1 ? "NEP" : "NE");
    h->Q_NumeroNFe->Open();
    campo("NOTA_ENTRADA")->SetValue(h->Q_NumeroNFe->FieldByName("NUMERO_NOTA")->Value());
    h->Q_NumeroNFe->Close();
    // the physical reception is looked up by the number taken
    if (recepcaoFisica) recepcaoFisica = ConsultaRecepcaoFisica(d);
  }

  // 22-23
  if (exigeAnimais && h->valida_ordem_compra_animais &&
      (!h->qryOrdCompAnimais->Active() || h->qryOrdCompAnimais->IsEmpty()))
    Recusa("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!");
  if (campo("VALOR_TOTAL")->AsFloat() < 0)
    Recusa("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos "
           "Produtos ou dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!",
           mtWarning);

  // 24. Fiscal stamp
  if (timbrado) {
    TQuery *q = timbradoLido.get();
    q->Open();
    if (q->IsEmpty()) Recusa("Número Timbrado inválido ou não cadastrado! Por favor, verifique!");
    campo("ID_CONTROLE_TIMBRADO")->SetValue(q->FieldByName("ID_CONTROLE_TIMBRADO")->Value());
    campo("DATA_VALIDADE")->SetValue(q->FieldByName("DATA_VALIDADE")->Value());
  }

  // 25. Contract instalment
  if (h->contrato_despesa == 1 && !campo("ID_CONTRATO")->IsNull() && !campo("VENCIMENTO_PARCELA")->IsNull() &&
      campo("VENCIMENTO_PARCELA")->AsDateTime().date() < campo("DATA_ENTRADA")->AsDateTime().date())
    Recusa("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
           "contrato!");

  // 26. Category permission
  {
    bool permitida = cat && flag("ATIVA") == 1;
    if (permitida && flag("UTILIZA_PERMISSAO_USUARIO") == 1) {
      TQuery *q = permissao.get();
      q->Open();
      permitida = q->FieldByName("N")->AsInteger() > 0;
    }
    if (!permitida) Recusa("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!");
  }

  // 27. Open note only
  if (aberta) {
    if (flag("POSSUI_RECEPCAO_FISICA") == 1) {
      TQuery *q = recepcaoFisica.get();
      q->Open();
      if (!q->IsEmpty()) {
        const QDate recepcao = q->FieldByName("DATA_RECEPCAO")->AsDateTime().date();
        if (campo("DATA_ENTRADA")->AsDateTime().date() != recepcao) {
          const QString qual = q->FieldByName("ID_RECEPCAO_PRODUTO")->AsString() + " feita na data: " +
                               recepcao.toString("dd/MM/yyyy") + "!";
          if (campo("DATA_EMISSAO")->AsDateTime().date() > recepcao)
            Recusa("Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está "
                   "maior que a Data da Recepção Física das mercadorias! Recepção Física no. " +
                       qual + " Verifique!",
                   mtWarning);
          if (MessageDlg("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das mercadorias! "
                         "Recepção Física no. " +
                             qual + " Deseja atualizar a Data Entrada da Nota? (S/N)",
                         mtInformation, {mbYes, mbNo}) != mrYes)
            Abort();
          campo("DATA_ENTRADA")->SetAsDateTime(QDateTime(recepcao, QTime(0, 0)));
        }
      }
    }
    const QString modelo = campo("CODIGO_MODELO_DOCUMENTO")->AsString();
    const bool deFechada = d->State() == dsEdit && campo("SITUACAO")->OldValue().toString() == "F";
    if ((modelo == "57" || modelo == "63" || modelo == "67") && !deFechada) {
      if (campo("ORIGEM_FRETE")->IsNull())
        Recusa("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por "
               "favor, verifique!");
      if (campo("DESTINO_FRETE")->IsNull())
        Recusa("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. "
               "Por favor, verifique!");
    }
  }
}
