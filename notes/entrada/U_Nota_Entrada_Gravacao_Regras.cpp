#include "U_Nota_Entrada_Gravacao_Regras.h"

#include "U_KOVRA.h"

#include <DB.h>
#include <SysUtils.h>

#include <QRegularExpression>

TCategoriaGravacao CategoriaGravacaoDe(TDataSet &linha) {
  auto valor = [&linha](const char *coluna) { return linha.FieldByName(coluna)->AsInteger(); };
  TCategoriaGravacao c;
  c.devolucao = valor("DEVOLUCAO");
  c.exigeOrdemCompraAnimais = valor("EXIGE_ORDEM_COMPRA_ANIMAIS");
  c.ativa = valor("ATIVA");
  c.notaComplemento = valor("NOTA_COMPLEMENTO");
  c.solicitaNumeroRecepcao = valor("SOLICITA_NUMERO_RECEPCAO");
  c.imprimeNotaDevolucao = valor("IMPRIME_NOTA_DEVOLUCAO");
  c.utilizaPermissaoUsuario = valor("UTILIZA_PERMISSAO_USUARIO");
  c.possuiRecepcaoFisica = valor("POSSUI_RECEPCAO_FISICA");
  c.atualizaEstoqueEntrada = linha.FieldByName("ATUALIZA_ESTOQUE_ENTRADA")->AsString();
  return c;
}

namespace {

// What is said when a party's entity is inactive, in the order of TParteNota.
const char *const ParteInativa[NumeroPartes] = {
    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
    "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
    "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
    "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "};

const QString Advertencia = ".:: Advertência ::.";

}  // namespace

TDecisaoGravacao DecideGravacaoEntrada(const TNotaGravacao &n, TConsultasGravacao &consultas) {
  TDecisaoGravacao d;
  auto recusa = [&d](const QString &mensagem, TMsgDlgType tipo = mtError, TFocoGravacao foco = TFocoGravacao::Nenhum) {
    d.recusa = TRecusaGravacao{mensagem, tipo, QString(), foco};
    return d;
  };
  auto adverte = [&d](const QString &mensagem) {
    d.recusa = TRecusaGravacao{mensagem, mtError, Advertencia, TFocoGravacao::Nenhum};
    return d;
  };
  auto jaDito = [&d]() {
    d.recusa = TRecusaGravacao{};
    return d;
  };

  // A note the accounting API brought in is kept as it came.
  if (n.importadaPelaApi)
    return recusa("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar "
                  "o cadastro de Manutenção Nota Entrada! ");
  // A key the authority reports cancelled or unknown is not stored.
  const QString erroSefaz = n.erroChaveSefaz.trimmed();
  if ((erroSefaz == "CANCELADA" || erroSefaz == "NÃO LOCALIZADA") && !n.chave.isEmpty())
    return recusa("Não é permitido gravar essa Nota com a Chave de acesso " + n.chave +
                  " pois ela se encontra com a situação " + n.erroChaveSefaz + ", na SEFAZ! Por favor,verifique! ");
  // A rural producer's own NF-e takes its series from its range.
  if (n.produtorRural && !n.serie.isEmpty()) {
    bool numerica = false;
    const int s = n.serie.trimmed().toInt(&numerica);
    if (!numerica || s < 920 || s > 969)
      return recusa("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                    "configuração nos Parametros Comerciais, aba Faturamento!");
  }
  // The issuer is typed (an import brings its own).
  if (!n.notaImportada && n.emitente.isEmpty())
    return recusa("Informe o " + n.rotuloEmitente + " para prosseguir com o cadastro da Nota de Entrada");

  // The same note but for the case of its species is saved only once the clerk says so.
  if (consultas.Duplicadas() > 0 &&
      !consultas.Confirma("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em "
                          "maiúsculo ou minúsculo no campo \"Espécie\".\nDeseja realmente gravar essa Nota Fiscal?",
                          mtConfirmation))
    return jaDito();

  // Every party typed is an active entity.
  for (int p = 0; p < NumeroPartes; ++p)
    if (n.parteInformada[p] && !consultas.ParteAtiva(TParteNota(p))) return recusa(ParteInativa[p]);

  // An open note names its document model.
  if (n.aberta && n.codigoModelo.trimmed().isEmpty())
    return recusa("É necessário informar o Modelo do Documento na Aba Dados! ", mtError, TFocoGravacao::Modelo);

  // The category: a purchase's supplier is active and gives its DIFAL form; a new note takes
  // only an active category.
  const std::optional<TCategoriaGravacao> categoria = consultas.Categoria();
  const TCategoriaGravacao c = categoria.value_or(TCategoriaGravacao{});
  const bool devolucao = c.devolucao == 1;
  if (categoria) {
    if (!devolucao) {
      const std::optional<QString> difal = consultas.FornecedorAtivo();
      if (!difal) return recusa("Fornecedor inexistente ou inativo!", mtError, TFocoGravacao::Emitente);
      if (!difal->isEmpty()) d.formaCalculoDifal = *difal;
    }
    if (c.ativa == 0 && n.inserindo) return recusa("Categoria informada não está ativa!");
  }

  // An electronic model the header takes a key for: the key is typed, the series numeric, the
  // issuer's state has its authority code, and the key matches the note; any other note keeps
  // no key but an imported one's.
  if (consultas.ModeloEletronico() && n.chaveHabilitada) {
    if (n.chave.isEmpty())
      return recusa("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!", mtWarning,
                    TFocoGravacao::Chave);
    bool numerica = false;
    const int serie = n.serie.trimmed().toInt(&numerica);
    if (!numerica)
      return recusa("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!", mtWarning,
                    TFocoGravacao::Serie);
    const std::optional<int> orgao = consultas.OrgaoSefaz();
    if (!orgao)
      return recusa("Estado (" + n.uf + ") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, "
                    "Por Favor Verifique o Cadastro!",
                    mtWarning);
    if (*orgao == 0)
      return recusa("É Necessário informar o Código do Orgão Sefaz para o Estado " + n.uf +
                        ", Esse Código deve ser informado no Cadastro de estado!",
                    mtWarning);
    QString erro;
    ValidaChaveAcesso(n.chave, *orgao, QString(consultas.CNPJEmitente()).remove(QRegularExpression("\\D")),
                      QDateTimeToDateTime(n.dataEmissao), n.codigoModelo.toInt(), serie, n.numeroInteiro,
                      n.cnpjEmpresa, erro);
    // a note saved with the header hidden keeps its key: the clerk is only warned
    if (!erro.isEmpty()) {
      if (n.cabecalhoVisivel) return recusa(erro, mtWarning, TFocoGravacao::Chave);
      d.aviso = erro;
    }
  } else if (!n.importada) {
    // an imported note keeps the key of its XML (the update statement never writes over it):
    // cleared here it would only leave the screen, and the next save, without it
    d.limpaChave = true;
  }

  // A note does not complement itself.
  if (n.temComplemento && n.complemento == n.numero && n.serieComplemento == n.serie)
    return adverte("O N° da NF(" + n.numeroTexto + "/" + n.serie + ")" + " não pode ser igual ao N° da NF Complementar(" +
                   n.complementoTexto + "/" + n.serieComplemento + ")");

  // Where the category checks it, no delivered purchase order is issued after the note.
  if (consultas.ValidaEmissaoCompra() && consultas.OrdensPosteriores() > 0)
    return recusa("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !");

  // A new return is of the company's own printing ("D") or of the customer's ("M").
  if (n.inserindo && devolucao) d.origem = c.imprimeNotaDevolucao == 1 ? "D" : "M";
  const bool pedeRecepcao = c.solicitaNumeroRecepcao == 1;

  // In the entry flow a purchase is received when its category updates the stock, and is not
  // when it does not (a complement by the reception of its chain's first note).
  if (n.fluxoEntrada && !devolucao) {
    const bool existeRecepcao = consultas.Recepcoes(c.notaComplemento == 1, c.devolucao) > 0;
    if (categoria && c.atualizaEstoqueEntrada == "S") {
      if (existeRecepcao && pedeRecepcao && !n.temRecepcao)
        return recusa("Não existe recepção para esta nota. É necessário recepcionar a mercadoria.");
    } else if (existeRecepcao) {
      return recusa("A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta "
                    "nota.\nNão é possível gravar a nota.");
    }
  }

  // A category that asks for a reception has one named.
  if (pedeRecepcao && !n.temRecepcao)
    return recusa("A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\n"
                  "Informe uma Recepção!");

  // Under the unified chart the header's account is one the note may use.
  if (n.planoContasUnificado && !consultas.ContaContabilAceita()) return jaDito();

  // A complementary return is closed only with its origin note stored.
  if (c.notaComplemento == 1 && devolucao && n.fechando && !consultas.OrigemComplementoExiste())
    return adverte("A categoria Informada (" + n.nomeCategoria +
                   ") é do tipo \"Nota de Complemento\" e necessita da NF de Origem. \nA NF informada (" +
                   n.complementoTexto + "-" + n.serieComplemento + ") não existe.");

  // A note whose NF-e is cancelled is cancelled.
  if (consultas.SituacaoNfe() == "C" && n.situacao != "C") d.situacao = "C";

  // A new note the company prints takes the next number of its kind (serialised by the
  // counter's row, rolled back with the save).
  std::optional<QVariant> numeroTomado;
  if (n.inserindo && n.imprimeNota) {
    numeroTomado = consultas.TomaNumero(devolucao ? "DS" : n.produtorRural ? "NEP" : "NE");
    d.numero = numeroTomado;
  }

  // A category of cattle purchases has its orders; the total is not negative.
  if (c.exigeOrdemCompraAnimais == 1 && n.validaOrdemAnimais && !n.temOrdemAnimais)
    return recusa("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!");
  if (n.valorTotal < 0)
    return recusa("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos "
                  "Produtos ou dos Serviços ou se o valor do desconto não está deixando o total da nota com valor "
                  "Negativo!",
                  mtWarning);

  // A typed fiscal stamp is one registered for the issuer: the note takes its id and validity.
  if (n.timbrado) {
    const auto timbrado = consultas.Timbrado();
    if (!timbrado) return recusa("Número Timbrado inválido ou não cadastrado! Por favor, verifique!");
    d.timbrado = *timbrado;
  }

  // An expense contract's instalment is not due before the note's entry.
  if (n.contratoDespesa && n.temContrato && n.vencimentoParcela && *n.vencimentoParcela < n.dataEntrada)
    return recusa("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do "
                  "título do contrato!");

  // The category is active and, when it lists its users, the session's user is one of them.
  {
    bool permitida = categoria && c.ativa == 1;
    if (permitida && c.utilizaPermissaoUsuario == 1) permitida = consultas.UsuarioPodeUsarCategoria();
    if (!permitida) return recusa("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!");
  }

  if (n.aberta) {
    // A physical reception fixes the entry day: an issue after it is refused, another entry
    // day is moved to it once the clerk agrees.
    if (c.possuiRecepcaoFisica == 1) {
      if (const auto r = consultas.RecepcaoFisica(numeroTomado); r && n.dataEntrada != r->data) {
        const QString qual = r->id + " feita na data: " + r->data.toString("dd/MM/yyyy") + "!";
        if (n.dataEmissao.date() > r->data)
          return recusa("Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está "
                        "maior que a Data da Recepção Física das mercadorias! Recepção Física no. " +
                            qual + " Verifique!",
                        mtWarning);
        if (!consultas.Confirma("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das "
                                "mercadorias! Recepção Física no. " +
                                    qual + " Deseja atualizar a Data Entrada da Nota? (S/N)",
                                mtInformation))
          return jaDito();
        d.dataEntrada = r->data;
      }
    }
    // A transport document names the towns it runs between (unless it was closed).
    const QString &modelo = n.codigoModelo;
    if ((modelo == "57" || modelo == "63" || modelo == "67") && !n.deFechada) {
      if (!n.temOrigemFrete)
        return recusa("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município "
                      "Origem. Por favor, verifique!");
      if (!n.temDestinoFrete)
        return recusa("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município "
                      "Destino. Por favor, verifique!");
    }
  }
  // A category that asks for each item's equipment is closed only with every cost row on an
  // asset and every fuel row with its litres and km.
  if (n.fechando && consultas.CategoriaGravadaPedeEquipamento()) {
    if (consultas.DistribuicaoSemBem())
      return recusa("Atenção! Na Distribuição Financeira, o Patrimônio não foi informado!\nPor favor, verifique!");
    if (consultas.CombustivelSemQuantidadeOuKm())
      return recusa("Atenção! Na Distribuição Financeira, Favor informar em Frotas - Quantidade e KM Atual !\nPor "
                    "favor, verifique!");
  }
  return d;
}
