-- Suppliers: the entity each supplier code stands for (the posting rule of a warehouse's
-- return note reads the warehouse administrator's supplier code).
-- Suppliers of incoming notes: a warehouse's return note is found through the
-- supplier that shares the warehouse's entity. Slaughter-transfer orders close
-- their load lists by themselves.
CREATE TABLE kovra_mat.fornecedor (
  codigo_fornecedor             numeric(10) PRIMARY KEY,
  id_entidade                   numeric(10),
  razao_social                  varchar(100),
  cgc                           varchar(18),
  cgc_matriz                    varchar(18),
  uf                            varchar(2),
  situacao                      varchar(1) DEFAULT 'A',
  forma_calculo_difal           varchar(1),
  natureza_estabelecimento      numeric(1),
  liminar_excluir_icms_base_pis numeric(1),
  endereco                      varchar(100),
  nome_fantasia                 varchar(100),
  tipo_pessoa                   varchar(1),
  codigo_banco                  numeric(4),
  codigo_agencia                varchar(10),
  digito_agencia                varchar(2),
  conta_corrente                varchar(20),
  digito_conta                  varchar(2),
  -- A blocked supplier stays active in the register but takes no payable title.
  bloqueado                     numeric(1) DEFAULT 0,
  tipo_conta                    varchar(2),
  tipo_chave                    varchar(2),
  chave_pix                     varchar(100),
  codigo_empenho                varchar(20),   -- The supplier's usual commitment, the default of its titles.
  previdencia_sobre_receita_bru numeric(1) DEFAULT 0   -- 1: the supplier contributes on its gross revenue (CPRB)
);
CREATE INDEX fornecedor_entidade ON kovra_mat.fornecedor (id_entidade);
