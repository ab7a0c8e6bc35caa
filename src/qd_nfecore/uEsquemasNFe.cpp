#include "uEsquemasNFe.h"

#include <NfeCoreXml.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace uEsquemasNFe_impl {

// The package with the tax-reform groups is the one with the DF-e basic types.
bool TemPacotePL010(const QString& Pasta) {
    return QFileInfo::exists(QDir(Pasta).filePath(QStringLiteral("DFeTiposBasicos_v1.00.xsd")));
}

// "{http://www.portalfiscal.inf.br/nfe}natOp" → "natOp"; the signature's
// wildcard ("##other{http://www.w3.org/2000/09/xmldsig#}*") → "Signature".
QString Nomes(QString Lista) {
    Lista.replace(QRegularExpression(QStringLiteral("##other\\{[^}]*\\}\\*")), QStringLiteral("Signature"));
    Lista.remove(QRegularExpression(QStringLiteral("\\{https?://[^}]*\\}")));
    return Lista;
}

// The groups only the tax-reform package knows.
bool GrupoDaReforma(const QString& Nome) {
    static const QSet<QString> grupos{
        QStringLiteral("IBSCBS"),     QStringLiteral("IBSCBSTot"),   QStringLiteral("vItem"),
        QStringLiteral("IS"),         QStringLiteral("ISTot"),       QStringLiteral("vNFTot"),
        QStringLiteral("gCompraGov"), QStringLiteral("gPagAntecipado"), QStringLiteral("DFeReferenciado"),
        QStringLiteral("cMunFGIBS"),  QStringLiteral("tpNFDebito"),  QStringLiteral("tpNFCredito")};
    return grupos.contains(Nome);
}

QString UltimoNome(const QString& Campo) { return Campo.section(u'/', -1); }

}  // namespace uEsquemasNFe_impl

namespace esq = uEsquemasNFe_impl;

QString MensagemDeEsquemaNFe(const TErroEsquema& Erro) {
    QString m = Erro.Mensagem.trimmed();
    // libxml2 opens with the element (and attribute) it is about; the field
    // is told apart, by its path.
    static const QRegularExpression prefixo(QStringLiteral("^Element '[^']*'(?:, attribute '[^']*')?: "));
    m.remove(prefixo);
    struct TRegra {
        QRegularExpression Padrao;
        QString Texto;  // %1, %2, %3: the captures
    };
    static const QList<TRegra> regras{
        {QRegularExpression(QStringLiteral("^This element is not expected\\. Expected is one of \\( (.*) \\)\\.$")),
         QStringLiteral("campo fora da ordem ou não previsto pelo leiaute neste ponto (o leiaute espera um destes: %1)")},
        {QRegularExpression(QStringLiteral("^This element is not expected\\. Expected is \\( (.*) \\)\\.$")),
         QStringLiteral("campo fora da ordem ou não previsto pelo leiaute neste ponto (o leiaute espera: %1)")},
        {QRegularExpression(QStringLiteral("^This element is not expected\\.$")),
         QStringLiteral("campo não previsto pelo leiaute neste ponto")},
        {QRegularExpression(QStringLiteral("^Missing child element\\(s\\)\\. Expected is one of \\( (.*) \\)\\.$")),
         QStringLiteral("falta um destes campos obrigatórios: %1")},
        {QRegularExpression(QStringLiteral("^Missing child element\\(s\\)\\. Expected is \\( (.*) \\)\\.$")),
         QStringLiteral("falta o campo obrigatório %1")},
        {QRegularExpression(QStringLiteral("^\\[facet 'pattern'\\] The value '(.*)' is not accepted by the pattern .*$")),
         QStringLiteral("o valor '%1' não está no formato que o leiaute exige")},
        {QRegularExpression(QStringLiteral("^\\[facet 'enumeration'\\] The value '(.*)' is not an element of the set \\{(.*)\\}\\.$")),
         QStringLiteral("o valor '%1' não é um dos aceitos pelo leiaute (%2)")},
        {QRegularExpression(QStringLiteral("^\\[facet 'maxLength'\\] The value (?:'.*' )?has a length of '(\\d+)'; this exceeds the allowed maximum length of '(\\d+)'\\.$")),
         QStringLiteral("tem %1 caracteres; o máximo é %2")},
        {QRegularExpression(QStringLiteral("^\\[facet 'minLength'\\] The value (?:'.*' )?has a length of '(\\d+)'; this underruns the allowed minimum length of '(\\d+)'\\.$")),
         QStringLiteral("tem %1 caracteres; o mínimo é %2")},
        {QRegularExpression(QStringLiteral("^\\[facet 'length'\\] The value (?:'.*' )?has a length of '(\\d+)'; this differs from the allowed length of '(\\d+)'\\.$")),
         QStringLiteral("tem %1 caracteres; o leiaute pede %2")},
        {QRegularExpression(QStringLiteral("^\\[facet 'totalDigits'\\] The value '(.*)' has more digits than are allowed \\('(\\d+)'\\)\\.$")),
         QStringLiteral("o valor '%1' tem mais de %2 dígitos")},
        {QRegularExpression(QStringLiteral("^\\[facet 'fractionDigits'\\] The value '(.*)' has more fractional digits than are allowed \\('(\\d+)'\\)\\.$")),
         QStringLiteral("o valor '%1' tem mais de %2 casas decimais")},
        {QRegularExpression(QStringLiteral("^\\[facet 'minInclusive'\\] The value '(.*)' is less than the minimum value allowed \\('(.*)'\\)\\.$")),
         QStringLiteral("o valor '%1' é menor que o mínimo aceito (%2)")},
        {QRegularExpression(QStringLiteral("^\\[facet 'maxInclusive'\\] The value '(.*)' is greater than the maximum value allowed \\('(.*)'\\)\\.$")),
         QStringLiteral("o valor '%1' é maior que o máximo aceito (%2)")},
        {QRegularExpression(QStringLiteral("^'(.*)' is not a valid value of the .*type.*$")),
         QStringLiteral("o valor '%1' não é aceito neste campo")},
        {QRegularExpression(QStringLiteral("^The attribute '(.*)' is required but missing\\.$")),
         QStringLiteral("falta o atributo obrigatório %1")},
        {QRegularExpression(QStringLiteral("^The attribute '(.*)' is not allowed\\.$")),
         QStringLiteral("o atributo %1 não é previsto pelo leiaute")},
        {QRegularExpression(QStringLiteral("^The value '(.*)' does not match the fixed value constraint '(.*)'\\.$")),
         QStringLiteral("o valor '%1' deve ser '%2'")},
        {QRegularExpression(QStringLiteral("^Character content other than whitespace is not allowed.*$")),
         QStringLiteral("este grupo não aceita texto, só campos")},
        {QRegularExpression(QStringLiteral("^Element content is not allowed.*$")),
         QStringLiteral("este campo não aceita subcampos")},
        {QRegularExpression(QStringLiteral("^No matching global declaration available for the validation root\\.$")),
         QStringLiteral("o documento não é do tipo que este esquema valida")},
    };
    for (const TRegra& r : regras) {
        const QRegularExpressionMatch achado = r.Padrao.match(m);
        if (!achado.hasMatch()) continue;
        // One pass over the placeholders: a value may itself hold "%2".
        const auto c = [&](int i) { return esq::Nomes(achado.captured(i)); };
        switch (achado.lastCapturedIndex()) {
            case 0: return r.Texto;
            case 1: return r.Texto.arg(c(1));
            case 2: return r.Texto.arg(c(1), c(2));
            default: return r.Texto.arg(c(1), c(2), c(3));
        }
    }
    // A complaint of a kind not told above still reaches the user in
    // Portuguese; the code lets support look it up.
    return QStringLiteral("conteúdo recusado pelo esquema do leiaute (código %1 do validador)").arg(Erro.Codigo);
}

QString ErrosDeEsquemaNFe(const QList<TErroEsquema>& Erros, const QString& PastaPacote) {
    QStringList linhas;
    bool reforma = false;
    for (const TErroEsquema& e : Erros) {
        QString campo = e.Campo;
        // The batch around the note is ours, not a field the user can mend.
        if (campo.startsWith(QStringLiteral("enviNFe/NFe/"))) campo.remove(0, 8);
        const QString texto = MensagemDeEsquemaNFe(e);
        linhas << (campo.isEmpty() ? texto : QStringLiteral("Campo %1: %2").arg(campo, texto));
        if (e.Mensagem.contains(QStringLiteral("not expected")) && esq::GrupoDaReforma(esq::UltimoNome(e.Campo)))
            reforma = true;
    }
    if (reforma && !PastaPacote.isEmpty() && !esq::TemPacotePL010(PastaPacote))
        linhas << QStringLiteral("A pasta de esquemas %1 não traz o pacote PL_010 (reforma tributária, NT 2025.002): "
                                 "instale-o ou aponte a pasta dos esquemas do programa nas configurações.")
                      .arg(QDir::toNativeSeparators(PastaPacote));
    return linhas.join(u'\n');
}
