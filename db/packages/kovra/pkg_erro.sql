-- Stand-in of KOVRA.PKG_ERRO: the user's wording of a database error text.
-- A message of KOVRA.TRADUCAO_ERRO whose pattern occurs in the text wins (the longest
-- pattern first); otherwise an application error raised by a package (ORA-20000 to
-- ORA-20999) already carries the user's text, which is answered without its code and
-- without the error stack that follows it.

-- MENSAGEM_PKG answers null when it knows no wording (the caller then shows the text).
CREATE OR REPLACE FUNCTION kovra."pkg_erro.mensagem_pkg"(p_mensagem varchar) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  traducao varchar;
  marca    text;
  resto    text;
  fim      integer;
BEGIN
  IF p_mensagem IS NULL OR btrim(p_mensagem) = '' THEN
    RETURN NULL;
  END IF;
  SELECT t.mensagem INTO traducao
    FROM kovra.traducao_erro t
   WHERE strpos(upper(p_mensagem), upper(t.padrao)) > 0
   ORDER BY length(t.padrao) DESC, t.padrao
   LIMIT 1;
  IF FOUND THEN
    RETURN traducao;
  END IF;
  marca := substring(p_mensagem FROM 'ORA-20[0-9]{3}:');
  IF marca IS NOT NULL THEN
    resto := substr(p_mensagem, strpos(p_mensagem, marca) + length(marca));
    fim := strpos(resto, E'\nORA-');
    IF fim > 0 THEN
      resto := substr(resto, 1, fim - 1);
    END IF;
    resto := btrim(resto, E' \t\r\n');
    IF resto <> '' THEN
      RETURN resto;
    END IF;
  END IF;
  RETURN NULL;
END $$;

-- MENSAGEM_ERRO answers the error text itself when it knows no wording, so that the
-- error form never shows an empty message.
CREATE OR REPLACE FUNCTION kovra."pkg_erro.mensagem_erro"(p_mensagem varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(kovra."pkg_erro.mensagem_pkg"(p_mensagem), p_mensagem)
$$;
