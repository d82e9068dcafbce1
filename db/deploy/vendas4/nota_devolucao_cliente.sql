-- A registered return's return note: the company's own incoming note, the customer return the
-- return-note layouts print, and its NF-e in typing.
\ir ../../packages/kovra_ven/nota_devolucao_cliente.sql
