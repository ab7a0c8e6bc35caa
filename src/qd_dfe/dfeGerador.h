// XML built as plain text, group by group and field by field, with the field
// checks and alert lines of the DOM writer, optional indentation, the path of
// open tags for the alerts, and a parallel fixed-layout TXT output.
#pragma once

#include "KitXmlWriter.h"

#include <Classes.h>

#include <QString>
#include <QVariant>

class TGeradorOpcoes {
public:
    QChar DecimalChar = u'.';
    bool SomenteValidar = false;
    bool IdentarXML = false;
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    int TamanhoIdentacao = 3;
    bool SuprimirDecimais = false;
    // A required empty field is written <TAG/> rather than <TAG></TAG>.
    bool TagVaziaNoFormatoResumido = true;
    QString FormatoAlerta = FormatoAlertaPadrao.toString();
    QString QuebraLinha;
};

class TGerador {
public:
    // TagTexto is the text between "<" and ">": a name with attributes, or "/"
    // and a name. The level of indentation changes only with MudaNivel.
    void wGrupo(const QString& TagTexto, const QString& ID = QString(), bool MudaNivel = true);
    // Arguments as TKitXmlWriter::AdicionarCampo, with the generator's own
    // kinds (TKitValorCampo's Gerador numbering). Atributo is raw attribute
    // text such as nItem="1".
    void wCampo(TKitTipoCampo Tipo, const QString& ID, const QString& TAG, int Min, int Max, int Ocorrencias,
                const QVariant& Valor, const QString& Descricao = QString(), bool TratarConteudo = true,
                const QString& Atributo = QString());
    void wTexto(const QString& Texto);
    // As TKitXmlWriter::RegistrarAlerta, with %TAGNIVEL% replaced by CaminhoTags.
    void wAlerta(const QString& ID, const QString& TAG, const QString& Mensagem, const QString& Descricao = QString());

    QString ArquivoFormatoXML;
    QString ArquivoFormatoTXT;
    TStringList LayoutArquivoTXT;
    TStringList ListaDeAlertas;
    QString CaminhoTags;  // the open tags, each "<" + tag text + ">"
    QString IDNivel;
    TGeradorOpcoes Opcoes;
    QString Prefixo;  // put as it is before every tag name
    // Tag beginnings, each led by "|": "|det|/det|".
    QString TagsForaDoNivel;
    QString TagsSemIdentacao;

private:
    void Escrever(const QString& Linha);
    void PreencherTXT(const QString& Tag, const QString& Valor);

    int FNivel = 0;
};
