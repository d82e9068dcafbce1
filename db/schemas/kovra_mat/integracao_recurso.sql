CREATE TABLE kovra_mat.integracao_recurso (
  id_integracao_recurso numeric(10) PRIMARY KEY,
  id_integracao_api     numeric(10) NOT NULL REFERENCES kovra_mat.integracao_api(id_integracao_api),
  nome_recurso          varchar(100) NOT NULL,
  stored_procedure      varchar(200),   -- the service path after the API's address
  frequencia            numeric(10),
  id_job                numeric(10),
  ponteiro_integracao   varchar(30),   -- local date and time of the last logged exchange
  ultima_mensagem       varchar(200),
  resolve_automatico    numeric(1) DEFAULT 0
);
