-- Occurrences: the types and what each writes on the title; the history per title.
CREATE TABLE kovra_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric(5) PRIMARY KEY,
  descricao           varchar(60),
  tipo_complemento    varchar(1),   -- N number, D date, T text
  campo_modificacao   varchar(1),   -- A abatement, V due date, O observation
  tipo_modificacao    varchar(1),   -- A adds, S replaces
  atualiza_titulo     numeric(1) DEFAULT 0,
  -- Occurrence types: whether they take a complement and which title field a value type starts
  -- from (U number, R bank number, G none; V the due date); who may delete occurrences.
  complemento         numeric(1) DEFAULT 1
);
