-- Entities: customers, suppliers, carriers and employees share one registry.
CREATE TABLE kovra_ven.entidade (
  id_entidade            numeric(10) PRIMARY KEY,
  codigo_entidade        numeric(10) UNIQUE,   -- the code users type (a customer's code)
  razao_social           varchar(100),
  fantasia               varchar(60),
  cpf_cnpj               varchar(18),
  uf                     varchar(2),
  e_mail                 varchar(200),
  ativa                  numeric(1) DEFAULT 1,
  ignorar_consulta_sefaz numeric(1) DEFAULT 0,   -- 1: left out of the taxpayer check
  -- naocontribuinte_icms: 1 not an ICMS contributor, 0 one; unset, an entity without a state
  -- registration counts as none.
  naocontribuinte_icms   numeric(1),
  inscricao_suframa      varchar(9),
  rg_inscricao           varchar(20),
  endereco               varchar(60),
  numero                 varchar(10),
  bairro                 varchar(60),
  cep                    varchar(9),
  telefone               varchar(20),
  inscricao_municipal    varchar(20),
  tipo_pessoa            varchar(1),
  simples_nacional       numeric(1),
  cidade                 varchar(60),
  -- 'E' foreign
  -- Foreign suppliers ('E') number their documents without the company's mask.
  tipo_entidade          varchar(1),
  -- The entities with the columns the searches list.
  nome                   varchar(100) GENERATED ALWAYS AS (razao_social) STORED,
  nao_contribuinte_icms  numeric(1) DEFAULT 0,
  id_pais                numeric(10)
);
