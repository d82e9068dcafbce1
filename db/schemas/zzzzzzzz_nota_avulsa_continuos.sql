-- The firm that Vantero's Corimba form names on the inspection line of company 9's notes.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS firma_sif_empresa_9 varchar(80) DEFAULT 'FRIGORIFICO CORIMBA LTDA';
