-- A point-of-sale date and time written as text ("dd/mm/yyyy hh24:mi:ss").
CREATE OR REPLACE FUNCTION kovra_pdv.format_date_pdv(p_data varchar) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT to_timestamp(p_data, 'DD/MM/YYYY HH24:MI:SS')::timestamp $$;
