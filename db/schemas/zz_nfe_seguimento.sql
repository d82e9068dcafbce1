-- What follows an authorised NF-e in the component e-document manager: the invoice
-- mail settings, the customers' expedition layouts, the carriers' notifications, the
-- slip remittance kinds and the Supplier Pay service. Adds to other files' tables.

-- Invoice mail of the component back end (the password is read only into the mail settings).
ALTER TABLE kovra_nfe.parametros
  ADD COLUMN IF NOT EXISTS servidor_smtp         varchar(100),
  ADD COLUMN IF NOT EXISTS porta_smtp            numeric(5),
  ADD COLUMN IF NOT EXISTS email_remetente       varchar(200),
  ADD COLUMN IF NOT EXISTS usuario_aut_smtp      varchar(200),
  ADD COLUMN IF NOT EXISTS senha_email           text,
  ADD COLUMN IF NOT EXISTS imprime_documento_pdf numeric(1) DEFAULT 0,   -- 1: print one merged PDF
  ADD COLUMN IF NOT EXISTS nfe_tarja_cancelada   numeric(1) DEFAULT 0;   -- 1: cancelled notes print striped

ALTER TABLE kovra_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS id_entidade_dest numeric(10),
  ADD COLUMN IF NOT EXISTS peso_bruto       numeric(15,3);

-- Expedition files per customer.
ALTER TABLE kovra_fin.cliente
  ADD COLUMN IF NOT EXISTS enviar_arquivo_expedicao_email numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_layout_arquivo_exp_rec      numeric(10),
  ADD COLUMN IF NOT EXISTS forma_analise_credito          numeric(1),   -- 2: Supplier Pay pre-authorisations
  ADD COLUMN IF NOT EXISTS id_tipo_analise_credito        numeric(10);

CREATE TABLE IF NOT EXISTS kovra_fin.tipo_analise_credito (
  id_tipo_analise_credito numeric(10) PRIMARY KEY,
  descricao               varchar(60),
  supplier_envio_nfe_fsda numeric(1) DEFAULT 0   -- 1: FS-DA notes go to Supplier Pay while still in processing
);

-- Layouts: TIPO 'E' expedition, 'R' reception; FORMATO F fixed, P ';', I '|', T ',', J JSON, E spreadsheet text.
CREATE TABLE IF NOT EXISTS kovra_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec numeric(10) PRIMARY KEY,
  descricao                 varchar(100),
  tipo                      varchar(1),
  formato                   varchar(1),
  ativo                     numeric(1) DEFAULT 1
);
CREATE TABLE IF NOT EXISTS kovra_ven.layout_exp_rec_campos (
  id_layout_exp_rec_campos  numeric(10) PRIMARY KEY,
  id_layout_arquivo_exp_rec numeric(10) NOT NULL REFERENCES kovra_ven.layout_arquivo_exp_rec ON DELETE CASCADE,
  campo                     varchar(60) NOT NULL,
  formato                   varchar(100),
  ordem                     numeric(4)
);

-- The cartons read at expedition, per outbound note.
CREATE TABLE IF NOT EXISTS kovra_ven.expedicao_leitura (
  id_expedicao_leitura  numeric(10) PRIMARY KEY,
  sequencial_nota_saida numeric(10) NOT NULL,
  codigo_produto        varchar(20),
  descricao_produto     varchar(100),
  codigo_barras         varchar(60),
  peso_liquido          numeric(15,3),
  data_producao         oracle.date,
  data_leitura          oracle.date
);

-- The fields a layout may use: the columns of the data view, each with its title.
CREATE OR REPLACE VIEW kovra_ven.v_exp_expedicao_campos_disp (campo, descricao, permite_edicao) AS
  VALUES ('NUMERO_NOTA'::varchar, 'Nota Fiscal'::varchar, 0::numeric),
         ('SERIE', 'Serie', 0), ('CHAVE_ACESSO', 'Chave de Acesso', 0), ('NUMERO_PEDIDO', 'Pedido', 0),
         ('CODIGO_PRODUTO', 'Produto', 0), ('DESCRICAO_PRODUTO', 'Descricao', 0),
         ('CODIGO_BARRAS', 'Codigo de Barras', 0), ('PESO_LIQUIDO', 'Peso Liquido', 0),
         ('DATA_PRODUCAO', 'Data Producao', 0), ('HORA_LEITURA', 'Hora Leitura', 0),
         ('TEXTO_FIXO', 'Texto Fixo', 1), ('ZEROS', 'Zeros', 1);

CREATE OR REPLACE VIEW kovra_ven.v_arquivo_expedicao AS
  SELECT c.id_layout_arquivo_exp_rec, c.campo, d.descricao, c.formato, c.ordem, d.permite_edicao
    FROM kovra_ven.layout_exp_rec_campos c
    JOIN kovra_ven.v_exp_expedicao_campos_disp d ON d.campo = c.campo;

CREATE OR REPLACE VIEW kovra_ven.v_dados_layout_arquivo_exp_rec AS
  SELECT nf.id_nota_fiscal, ns.nota_saida AS numero_nota, ns.serie, nf.chave_acesso,
         p.numero_pedido, l.codigo_produto, l.descricao_produto, l.codigo_barras, l.peso_liquido,
         to_char(l.data_producao, 'DD/MM/YYYY') AS data_producao,
         to_char(l.data_leitura, 'DD/MM/YYYY HH24:MI:SS') AS hora_leitura,
         NULL::varchar AS texto_fixo, NULL::varchar AS zeros
    FROM kovra_nfe.nota_fiscal nf
    JOIN kovra_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
    JOIN kovra_ven.expedicao_leitura l ON l.sequencial_nota_saida = ns.sequencial_nota_saida
    LEFT JOIN kovra_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido;

-- Carriers that want the notes they transport by e-mail, with their message.
ALTER TABLE kovra_ven.transportadora
  ADD COLUMN IF NOT EXISTS enviar_email_transportadora numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_auto_texto               numeric(10);

-- Slip remittance through the slip service.
ALTER TABLE kovra_fin.conta_corrente ADD COLUMN IF NOT EXISTS id_conta_plugboleto numeric(10);
ALTER TABLE kovra_fin.conta_corrente ADD COLUMN IF NOT EXISTS observacao_boleto varchar(400);
ALTER TABLE kovra_fin.conta_corrente ADD COLUMN IF NOT EXISTS usa_observacao_propria numeric(1) DEFAULT 0;
ALTER TABLE kovra_fin.banco ADD COLUMN IF NOT EXISTS observacao_boleto varchar(400);
ALTER TABLE kovra_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_baixa oracle.date;
ALTER TABLE kovra_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_autorizacao_fornecedor varchar(40);
ALTER TABLE kovra_fin.titulo_receber ADD COLUMN IF NOT EXISTS id_integracao_plugboleto varchar(60);

-- What the Supplier Pay stand-in was asked, and the notes it is to refuse (tests and demo).
CREATE TABLE IF NOT EXISTS kovra_ven.supplier_pay_chamada (
  id_chamada     bigserial PRIMARY KEY,
  operacao       varchar(40) NOT NULL,
  id_nota_fiscal numeric(10),
  data           oracle.date DEFAULT oracle.sysdate()
);
CREATE TABLE IF NOT EXISTS kovra_ven.supplier_pay_recusa (
  operacao       varchar(40) NOT NULL,
  id_nota_fiscal numeric(10) NOT NULL,
  mensagem       varchar(400),
  PRIMARY KEY (operacao, id_nota_fiscal)
);

-- The note's own collection species, read when its order names none.
ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric(5);

-- The company's text of the expedition-file mail (notification process 7).
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS id_auto_texto_exped_fat_email numeric(10);

-- Retained ICMS-ST: the units of a purchase item each outbound note consumed.
CREATE TABLE IF NOT EXISTS kovra_ven.controle_icmsst_retido (
  id_controle_icmsst_retido numeric(10) PRIMARY KEY,
  sequencial_nota_entrada   numeric(10),
  codigo_material           numeric(10),
  sequencial_nota_saida     numeric(10),
  unidades_utilizadas       numeric(15,4),
  unidades_disponiveis      numeric(15,4)
);
