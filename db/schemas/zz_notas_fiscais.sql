-- The fiscal-note browser: the columns its two branches read of the outbound note and of
-- what it joins, the note's change history, its divergences and its correction letters.

ALTER TABLE kovra_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_lancamento numeric(10),
  ADD COLUMN IF NOT EXISTS observacao_manual_livro varchar(4000),
  ADD COLUMN IF NOT EXISTS prorrogacao_vencimento numeric(3),
  ADD COLUMN IF NOT EXISTS sequencial_tipo_transferencia numeric(10),
  ADD COLUMN IF NOT EXISTS numero_livros numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem numeric(4),
  ADD COLUMN IF NOT EXISTS sequencial_display numeric(10),
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp,
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(8),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS nota_manual numeric(1),
  ADD COLUMN IF NOT EXISTS bloqueia_integracao numeric(1),
  ADD COLUMN IF NOT EXISTS numero_complemento numeric(10),
  ADD COLUMN IF NOT EXISTS chave_acesso_nfe varchar(44),
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(6),
  ADD COLUMN IF NOT EXISTS id_nota_fiscal_referencia numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pdv numeric(10),
  ADD COLUMN IF NOT EXISTS numero_cupom_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao_cupom_fiscal timestamp;

-- 0: this company issued the document; anything else: a third party did.
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS emitente numeric(1) DEFAULT 0;
ALTER TABLE kovra_fin.cliente
  ADD COLUMN IF NOT EXISTS orgao_publico numeric(1),
  ADD COLUMN IF NOT EXISTS consumidor_final numeric(1);
ALTER TABLE kovra_fis.empresa ADD COLUMN IF NOT EXISTS exige_beneficio_fiscal_icms numeric(1);
ALTER TABLE kovra_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS gera_estorno_deb_ind_devolucao numeric(1),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(10);
ALTER TABLE kovra_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS valida_cfop numeric(1);
ALTER TABLE kovra_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS devolucao numeric(1);
ALTER TABLE kovra_ven.entidade
  ADD COLUMN IF NOT EXISTS simples_nacional numeric(1),
  ADD COLUMN IF NOT EXISTS cidade varchar(60);
ALTER TABLE kovra_mat.fornecedor ADD COLUMN IF NOT EXISTS natureza_estabelecimento numeric(2);
ALTER TABLE kovra_mat.nota_devolucao ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10);
ALTER TABLE kovra_fis.cte ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10);

-- The points of sale as the notes name them.
CREATE TABLE IF NOT EXISTS kovra_fin.pdv (
  sequencial_pdv numeric(10) PRIMARY KEY,
  codigo_pdv     varchar(10),
  nome_pdv       varchar(60)
);

-- The rural properties the notes ship from, with the postal code that places them.
CREATE OR REPLACE VIEW kovra_ven.v_propriedade_rural AS
  SELECT p.id_propriedade_rural, p.nome descricao, p.cep, p.inscricao_estadual
    FROM kovra_agr.propriedade_rural p;

-- A note the weighing or the stock found divergent, before its situation is set.
CREATE TABLE IF NOT EXISTS kovra_mat.nota_saida_divergencia (
  id_nota_saida_divergencia numeric(10) PRIMARY KEY,
  sequencial_nota_saida     numeric(10) NOT NULL,
  descricao                 varchar(400)
);

-- One row per correction letter the authority registered.
CREATE SEQUENCE IF NOT EXISTS kovra_nfe.sq_nota_fiscal_cce;
CREATE TABLE IF NOT EXISTS kovra_nfe.nota_fiscal_cce (
  id_nota_fiscal_cce    numeric(10) PRIMARY KEY,
  id_nota_fiscal        numeric(10) NOT NULL,
  texto_correcao        varchar(1000),
  sequencial_evento     numeric(3),
  data_registro_evento  timestamp,
  xml                   text,
  numero_protocolo      varchar(20),
  data_criacao          timestamp DEFAULT oracle.sysdate(),
  usuario_criacao       varchar(30) DEFAULT upper(session_user::text),
  data_ultimo_email     timestamp,
  usuario_ultimo_email  varchar(30)
);
CREATE INDEX IF NOT EXISTS nota_fiscal_cce_nota ON kovra_nfe.nota_fiscal_cce (id_nota_fiscal);

-- What changed in an outbound note, one row per changed column, written by the database.
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_historico_alteracao_nf_saida;
CREATE TABLE IF NOT EXISTS kovra_mat.historico_alteracao_nf_saida (
  id_historico_alteracao numeric(12) PRIMARY KEY DEFAULT nextval('kovra_mat.sq_historico_alteracao_nf_saida'),
  sequencial_nota_saida  numeric(10) NOT NULL,
  data                   timestamp NOT NULL DEFAULT oracle.sysdate(),
  usuario                varchar(30) NOT NULL DEFAULT upper(session_user::text),
  nome_tabela            varchar(60) NOT NULL,
  nome_campo             varchar(4000) NOT NULL,
  valor_anterior         text,
  valor_novo             text
);
CREATE INDEX IF NOT EXISTS historico_alteracao_nf_saida_nota
  ON kovra_mat.historico_alteracao_nf_saida (sequencial_nota_saida);

-- The trigger of the note and of its item tables: the note is the row's
-- SEQUENCIAL_NOTA_SAIDA; each column whose value changed gives a row. It writes as the
-- table's owner: the clerks only read the history.
CREATE OR REPLACE FUNCTION kovra_mat.registra_alteracao_nf_saida() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public AS $$
DECLARE
  antes jsonb := to_jsonb(OLD);
  depois jsonb := to_jsonb(NEW);
  campo text;
BEGIN
  FOR campo IN SELECT k FROM jsonb_object_keys(depois) k ORDER BY k LOOP
    IF antes -> campo IS DISTINCT FROM depois -> campo THEN
      INSERT INTO kovra_mat.historico_alteracao_nf_saida
             (sequencial_nota_saida, nome_tabela, nome_campo, valor_anterior, valor_novo)
      VALUES ((depois ->> 'sequencial_nota_saida')::numeric, upper(TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME),
              upper(campo), antes ->> campo, depois ->> campo);
    END IF;
  END LOOP;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS historico_alteracao ON kovra_mat.nota_saida;
CREATE TRIGGER historico_alteracao AFTER UPDATE ON kovra_mat.nota_saida
  FOR EACH ROW EXECUTE FUNCTION kovra_mat.registra_alteracao_nf_saida();

-- The representative's entity names the agent of a note.
ALTER TABLE kovra_fin.representante ADD COLUMN IF NOT EXISTS id_entidade numeric(10);

