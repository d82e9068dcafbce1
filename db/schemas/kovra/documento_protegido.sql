-- The documents that reached the authority's authorisation (authorised, cancelled or closed,
-- with its protocol): written by the rows' own trigger, for the demo's by the end of the
-- load. The superuser's hand on a document's situation or fixed columns takes it off the
-- list until a flow authorises it again: what he set is no authority's.
CREATE TABLE kovra.documento_protegido (
  tabela varchar(100) NOT NULL,
  id     numeric NOT NULL,
  CONSTRAINT documento_protegido_pkey PRIMARY KEY (tabela, id)
);
