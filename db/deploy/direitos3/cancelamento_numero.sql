-- An NF-e's cancellation XML is the authority's record of it; a receivable's number and
-- instalment are its own within its company and species.
\ir ../../seguranca/cancelamento_nfe.sql
\ir ../../seguranca/titulo_receber_numero.sql
