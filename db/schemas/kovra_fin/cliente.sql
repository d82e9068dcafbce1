CREATE TABLE kovra_fin.cliente (
  codigo_cliente                 numeric(10) PRIMARY KEY,   -- the customer's entity code
  id_entidade                    numeric(10),
  razao_social                   varchar(100),
  uf                             varchar(2),
  nome_fantazia                  varchar(100),
  endereco                       varchar(100),
  numero                         varchar(10),
  bairro                         varchar(60),
  cep                            varchar(10),
  endereco_cobranca              varchar(100),
  numero_cobranca                varchar(10),
  bairro_cobranca                varchar(60),
  cep_cobranca                   varchar(10),
  cidade_cobranca                varchar(60),
  utiliza_mora_diaria            numeric(1),
  percentual_mora_diaria         numeric(7,4),
  uf_cobranca                    varchar(2),
  cidade                         varchar(60),
  id_setor_entrega               numeric(10),   -- where the customer is delivered by default
  sequencial_situacao_cliente    numeric(10),
  -- What the outbound-note layouts read beyond the invoiced-notes browser.
  suframa                        varchar(20),
  data_validade_suframa          oracle.date,
  latitude                       varchar(20),   -- Where the customer is, for the trips that pass by it.
  longitude                      varchar(20),
  telefone                       varchar(20),
  id_pais                        numeric(10),
  enviar_arquivo_expedicao_email numeric(1) DEFAULT 0,   -- Expedition files per customer.
  id_layout_arquivo_exp_rec      numeric(10),
  forma_analise_credito          numeric(1),   -- 2: Supplier Pay pre-authorisations
  id_tipo_analise_credito        numeric(10),
  orgao_publico                  numeric(1),
  consumidor_final               numeric(1),
  cgc                            varchar(18),
  cgc_matriz                     varchar(18),   -- head office's tax number
  ignorar_limite_credito_matriz  numeric(1) DEFAULT 0,
  inscricao_estadual             varchar(20),
  tipo_pessoa                    varchar(1),
  id_situacao_cliente            numeric(5),
  bloqueio_limite                numeric(1) DEFAULT 0,
  limite_credito                 numeric(15,2) DEFAULT 0,
  limite_pedido                  numeric(15,2) DEFAULT 0,
  tipo_limite_pedido             varchar(1) DEFAULT 'P',   -- 'P' per order, 'D' per day
  ativo_safe_trace               numeric(1) DEFAULT 0,
  sequencial_regiao_venda        numeric(10),   -- The sales region a client belongs to.
  codigo_modalidade_frete        numeric(1),
  cobrar_frete_venda             numeric(1) DEFAULT 0,
  -- 1: the client's notes carry his purchase-order number, which his orders must give.
  exige_inf_pedido_compra_xml    numeric(1) DEFAULT 0,
  permitir_desconto_especial     numeric(1) DEFAULT 0,
  -- The order that re-invoices a return: what its entry reads of the customer and the agent
  -- (the customer's own price table, the discounts each may grant), the cash condition of
  -- the price checks and the load list released at once.
  sequencial_tabela_preco        numeric(10),
  regime_ricms_decreto_49113     numeric(1) DEFAULT 0,
  sequencial_tipo_cliente        numeric(6),
  id_integracao_ravex            varchar(30),
  id_cidade_ravex                varchar(30),
  id_uf_ravex                    varchar(30),
  e_mail                         varchar(100),
  contato                        varchar(60)
);
