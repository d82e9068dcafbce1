-- Sales representatives (agents) of the orders.
CREATE TABLE kovra_fin.representante (
  codigo_representante     numeric(10) PRIMARY KEY,
  razao_social             varchar(100),
  nome_fantasia            varchar(60),
  telefone                 varchar(20),   -- printed beside the salesman on the notes
  tipo_comissao            numeric(3),
  id_entidade              numeric(10),   -- The representative's entity names the agent of a note.
  -- An agent's kind (S supervisor, G manager may type orders of other agents) and the sale
  -- form his orders take by default.
  tipo_agente              varchar(1),
  venda_padrao             varchar(1),
  -- The discounts an agent may give (1 each), a client who may take the special one, the
  -- Suframa rate of an ICMS group line, and the discounts an agreement grants outright.
  desconto_promocional     numeric(1) DEFAULT 0,
  desconto_concedido       numeric(1) DEFAULT 0,
  desconto_especial        numeric(1) DEFAULT 0,
  percentual_limite_pedido numeric(7,2),
  fone                     varchar(20),
  e_mail                   varchar(100)
);
