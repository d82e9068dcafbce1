-- A value as the NFC-e writes it: two decimals with a point.
CREATE OR REPLACE FUNCTION kovra_pdv.format_valor_nfce(p_valor numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT trim(to_char(coalesce(p_valor, 0), 'FM999999999990.00')) $$;
INSERT INTO kovra_pdv.bandeira_cartao VALUES (1, '%VISA%', '01'), (2, '%MASTERCARD%', '02'),
  (3, '%AMERICAN%EXPRESS%', '03'), (4, '%SOROCRED%', '04'), (5, '%DINERS%CLUB%', '05'), (6, '%ELO%', '06'),
  (7, '%HIPERCARD%', '07'), (8, '%AURA%', '08'), (9, '%CABAL%', '09'), (10, '%ALELO%', '10'),
  (11, '%BANES CARD%', '11'), (12, '%CALCARD%', '12'), (13, '%CREDZ%', '13'), (14, '%DISCOVER%', '14'),
  (15, '%GOODCARD%', '15'), (16, '%GREENCARD%', '16'), (17, '%HIPER%', '17'), (18, '%JCB%', '18'),
  (19, '%MAIS%', '19'), (20, '%MAXVAN%', '20'), (21, '%POLICARD%', '21'), (22, '%REDECOMPRAS%', '22'),
  (23, '%SODEXO%', '23'), (24, '%VALECARD%', '24'), (25, '%VEROCHEQUE%', '25'), (26, '%VR%', '26'),
  (27, '%TICKET%', '27') ON CONFLICT DO NOTHING;
