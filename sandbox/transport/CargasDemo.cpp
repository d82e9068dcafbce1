// The demo's resolved MultiCTe load lists: the carrier's documents issued as the stand-in
// issues them and stored where "Resolve" stores them.
#include "FakeTransportServices.h"

#include <QDateTime>
#include <QRegularExpression>
#include <libpq-fe.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

using Resultado = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Values become $1, $2 and so on, while "binarios" holds zero-based positions, so {4} sends $5 in
// binary. A status other than success throws with the server's message, and the result is freed on
// that path too.
Resultado Executa(PGconn *c, const char *sql, const std::vector<QByteArray> &valores = {},
                  const std::vector<int> &binarios = {}) {
  // These pointers refer to the bytes inside "valores", which outlive the call. An empty value is
  // sent as an empty string, not as NULL.
  std::vector<const char *> p;
  std::vector<int> tamanhos, formatos;
  for (size_t i = 0; i < valores.size(); ++i) {
    p.push_back(valores[i].constData());
    tamanhos.push_back(int(valores[i].size()));
    formatos.push_back(std::find(binarios.begin(), binarios.end(), int(i)) != binarios.end() ? 1 : 0);
  }
  // The final 0 asks for results as text, which Valor and the number conversions after it rely on.
  Resultado r(PQexecParams(c, sql, int(p.size()), nullptr, p.data(), tamanhos.data(), formatos.data(), 0), PQclear);
  if (PQresultStatus(r.get()) != PGRES_COMMAND_OK && PQresultStatus(r.get()) != PGRES_TUPLES_OK)
    throw std::runtime_error(std::string("cargas de demonstração: ") + PQresultErrorMessage(r.get()));
  return r;
}

// A NULL column reads as an empty string here, and so becomes 0 where it is converted to a number.
QString Valor(PGresult *r, int i, int c) { return QString::fromUtf8(PQgetvalue(r, i, c)); }
QString Digitos(const QString &s) { return QString(s).remove(QRegularExpression("\\D")); }

// The cargoes still without their documents, all of whose orders are linked.
const char *const Cargas = R"(
SELECT rm.id_romaneio_multicte, rm.protocolo_integracao, rm.sequencial_romaneio, p.codigo_filial_integ_multi_cte
  FROM kovra_ven.romaneio_multicte rm
  JOIN kovra_ven.romaneio r ON r.sequencial_romaneio = rm.sequencial_romaneio
  JOIN kovra_ven.parametros p ON p.codigo_empresa = r.codigo_empresa
 WHERE rm.situacao_carga_multicte = 'AgImpressaoDocumentos' AND rm.mdfe_pdf IS NULL
   AND rm.protocolo_integracao IS NOT NULL AND coalesce(rm.situacao_cancelamento, ' ') <> 'C'
   AND EXISTS (SELECT 1 FROM kovra_ven.item_multicte i WHERE i.protocolo_integracao_carga = rm.protocolo_integracao)
   AND NOT EXISTS (SELECT 1 FROM kovra_ven.item_multicte i WHERE i.protocolo_integracao_carga = rm.protocolo_integracao
                      AND (coalesce(i.integrado, 0) <> 1 OR i.cte_xml IS NOT NULL))
 ORDER BY rm.id_romaneio_multicte)";

// Each order as the cargo record sent it: the recipient, the sender (the company), the carrier,
// the driver's CPF, the NF-e's key, the products' value and the gross weight.
const char *const Pedidos = R"(
SELECT i.protocolo_integracao, i.sequencial_pedido, i.token_nf, nf.chave_acesso,
       c.cgc, c.razao_social, c.inscricao_estadual, c.endereco, c.numero, c.bairro, c.cep, c.uf,
       e.cgc, e.razao_social, e.inscricao_estadual, e.endereco, e.numero, e.bairro, e.cep, e.uf,
       t.cgc, t.rntrc, kovra.so_numero(em.cpf_cnpj),
       (SELECT round(sum(it.quantidade * it.valor_unitario) * 100) FROM kovra_nfe.item_nota_fiscal it
         WHERE it.id_nota_fiscal = nf.id_nota_fiscal),
       nf.peso_bruto, r.sequencial_romaneio
  FROM kovra_ven.item_multicte i
  JOIN kovra_mat.nota_saida ns ON ns.sequencial_pedido = i.sequencial_pedido
                              AND ns.sequencial_romaneio = i.sequencial_romaneio
  JOIN kovra_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
  JOIN kovra_ven.romaneio r ON r.sequencial_romaneio = i.sequencial_romaneio
  JOIN kovra_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
  JOIN kovra_fis.empresa e ON e.codigo_empresa = r.codigo_empresa
  LEFT JOIN kovra_ven.transportadora t ON t.sequencial_transportadora = r.sequencial_transportadora
  LEFT JOIN kovra_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista
  LEFT JOIN kovra_ven.entidade em ON em.id_entidade = f.id_entidade
 WHERE i.protocolo_integracao_carga = $1
 ORDER BY i.sequencial_pedido)";

// The tractor, then each registered trailer, as the cargo record's vehicle.
const char *const Veiculos = R"(
SELECT v.ordem, v.placa, e.uf_placa, round(e.capacidade_carga)
  FROM (SELECT 1 ordem, r.placa_veiculo placa FROM kovra_ven.romaneio r WHERE r.sequencial_romaneio = $1
        UNION ALL SELECT 2, r.placa_carreta FROM kovra_ven.romaneio r WHERE r.sequencial_romaneio = $1
        UNION ALL SELECT 3, r.placa_carreta2 FROM kovra_ven.romaneio r WHERE r.sequencial_romaneio = $1) v
  JOIN kovra_fro.equipamento e ON replace(replace(e.numero_placa, ' ', ''), '-', '') =
                                  replace(replace(v.placa, ' ', ''), '-', '')
 WHERE v.placa IS NOT NULL
 ORDER BY v.ordem)";

// Reads eight columns in a row starting at c, in the order of TParte's fields. The Pedidos query
// has to keep that order for the recipient (from column 4) and the sender (from column 12).
FakeTransportServices::TParte Parte(PGresult *r, int i, int c) {
  return {Digitos(Valor(r, i, c)), Valor(r, i, c + 1), Digitos(Valor(r, i, c + 2)), Valor(r, i, c + 3),
          Valor(r, i, c + 4),      Valor(r, i, c + 5), Digitos(Valor(r, i, c + 6)), Valor(r, i, c + 7)};
}

}  // namespace

// Issues and stores the documents of all pending cargoes in one transaction on the given
// connection: if one cargo fails, none is stored and the exception reaches the caller. The
// returned cargoes hold their documents.
std::vector<FakeTransportServices::TCarga> EmiteCargasDemo(PGconn *admin,
                                                           const FakeTransportServices::TEmissor &emissor) {
  using TCarga = FakeTransportServices::TCarga;
  const auto registradas = FakeTransportServices::TransportadorasRegistradas();
  // the demo's own numbers, apart from those the stand-in gives while it runs
  int proximo = 160800001;
  std::vector<TCarga> cargas;
  Executa(admin, "BEGIN");
  try {
    // The list is fetched whole before the loop, so the updates below, which change rows the query
    // filters on, cannot alter it midway.
    const Resultado rc = Executa(admin, Cargas);
    for (int k = 0; k < PQntuples(rc.get()); ++k) {
      TCarga carga;
      carga.Protocolo = Valor(rc.get(), k, 1).toInt();
      carga.Numero = Valor(rc.get(), k, 2);
      carga.Filial = Valor(rc.get(), k, 3);
      carga.Situacao = "AgNFe";
      // The vehicles belong to the cargo, so they are read once and copied into each of its
      // orders.
      const Resultado v = Executa(admin, Veiculos, {carga.Numero.toUtf8()});
      const Resultado rp = Executa(admin, Pedidos, {QByteArray::number(carga.Protocolo)});
      for (int i = 0; i < PQntuples(rp.get()); ++i) {
        FakeTransportServices::TPedido p;
        p.Protocolo = Valor(rp.get(), i, 0).toInt();
        p.Numero = Valor(rp.get(), i, 1);
        p.Token = Valor(rp.get(), i, 2);
        p.ChaveNFe = Valor(rp.get(), i, 3);
        p.Recebedor = Parte(rp.get(), i, 4);
        p.Destinatario = p.Recebedor.Documento;
        p.Remetente = Parte(rp.get(), i, 12);
        // the carrier as the service has it registered
        p.Transportadora = registradas.value(Digitos(Valor(rp.get(), i, 20)));
        // An unknown key yields an empty party, so an empty tax number is the sign of an
        // unregistered carrier. A load with no carrier, which the LEFT JOIN lets through, stops
        // here as well.
        if (p.Transportadora.Documento.isEmpty())
          throw std::runtime_error(("cargas de demonstração: a transportadora " + Valor(rp.get(), i, 20).toStdString() +
                                    " não está registrada no serviço"));
        p.Rntrc = Digitos(Valor(rp.get(), i, 21));
        p.Motorista = Valor(rp.get(), i, 22);
        // The query has already multiplied by 100 and rounded, so this is in cents: goods of
        // 1234.56 arrive as 123456.
        p.Valor = Valor(rp.get(), i, 23).toLongLong();
        p.Peso = Valor(rp.get(), i, 24).toDouble();
        p.Vinculado = true;
        p.Produtos = 1;
        p.Motoristas = p.Motorista.isEmpty() ? 0 : 1;
        for (int j = 0; j < PQntuples(v.get()); ++j) {
          const FakeTransportServices::TVeiculo veiculo{
              Valor(v.get(), j, 1).remove(QRegularExpression("[^A-Za-z0-9]")).toUpper(), Valor(v.get(), j, 2),
              Valor(v.get(), j, 3).toInt()};
          // The query numbers the tractor 1 and the trailers 2 and 3. A plate without a matching
          // equipment row gives no row at all, so the tractor can stay empty.
          if (Valor(v.get(), j, 0) == "1")
            p.Tracao = veiculo;
          else
            p.Reboques.push_back(veiculo);
        }
        carga.Pedidos.push_back(p);
      }
      // Called directly, without the checks Emite makes on a running service. "proximo" carries
      // over from cargo to cargo, so the numbers go on rising instead of starting again.
      FakeTransportServices::EmiteDocumentos(carga, emissor, proximo, "Autorizada");
      // A CT-e covers one order here, so the first protocol in its list picks the row to update.
      // The PDF, at position 4, goes as raw bytes.
      for (const TCarga::TDocumento &d : carga.CTes)
        Executa(admin,
                "UPDATE kovra_ven.item_multicte SET cte_numero = $1, cte_serie = '1', cte_chave_acesso = $2,"
                " cte_data_emissao = $3::date, cte_situacao = 'A', cte_xml = $4, cte_pdf = $5"
                " WHERE protocolo_integracao = $6",
                {QByteArray::number(d.Numero), d.Chave.toUtf8(), d.Emissao.toString("yyyy-MM-dd").toUtf8(), d.Xml.toUtf8(),
                 d.Pdf, QByteArray::number(d.Pedidos.value(0))},
                {4});
      // EmiteDocumentos adds one MDF-e before it returns, so front() has something to give.
      const TCarga::TDocumento &m = carga.MDFes.front();
      Executa(admin,
              "UPDATE kovra_ven.romaneio_multicte SET mdfe_numero = $1, mdfe_serie = '1', mdfe_chave_acesso = $2,"
              " mdfe_data_emissao = $3::date, mdfe_situacao = 'A', mdfe_pdf = $4 WHERE id_romaneio_multicte = $5",
              {QByteArray::number(m.Numero), m.Chave.toUtf8(), m.Emissao.toString("yyyy-MM-dd").toUtf8(), m.Pdf,
               Valor(rc.get(), k, 0).toUtf8()},
              {3});
      cargas.push_back(carga);
    }
    // The commit sits inside the try block, so a failing commit also ends in the rollback and is
    // reported.
    Executa(admin, "COMMIT");
  } catch (...) {
    // Uses PQexec rather than Executa because an exception thrown here would replace the one being
    // handled.
    PQclear(PQexec(admin, "ROLLBACK"));
    throw;
  }
  return cargas;
}
