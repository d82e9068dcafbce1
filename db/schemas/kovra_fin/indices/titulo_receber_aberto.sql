-- The receivables browser opens on a page of the open titles due from today, in the order of
-- their keys: walking the open titles in that order, the due date read in the index, it stops at
-- the page's last row instead of sorting every open title. The planner takes "open" and "due
-- from today" as independent, when nearly every title due from today is open, and so expects less
-- than a tenth of the rows it gets; without this index it would join and sort all of them.
CREATE INDEX IF NOT EXISTS titulo_receber_aberto_chave
    ON kovra_fin.titulo_receber (sequencial_titulo_receber, data_vencimento) WHERE data_baixa IS NULL;
