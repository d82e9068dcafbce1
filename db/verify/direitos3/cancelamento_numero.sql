SELECT 1 / (count(*) = 2)::int FROM pg_trigger WHERE tgname IN ('protege_numero_titulo_receber', 'protege_xml_cancelamento');
