-- The settlement search lists the open titles of a period of due dates, of every company as
-- well as of one. (An index of the open titles alone misled the receivables browser's plan.)
CREATE INDEX IF NOT EXISTS titulo_receber_vencimento ON kovra_fin.titulo_receber (data_vencimento);
