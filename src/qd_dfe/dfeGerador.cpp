#include "dfeGerador.h"

#include <SysUtils.h>
#include <Variants.h>

namespace dfeGerador_impl {

// A tag text matches a list "|a|b|" when it begins with one of its entries.
bool NaLista(const QString& Tag, const QString& Lista) {
    for (const QString& entrada : Lista.split(u'|', Qt::SkipEmptyParts))
        if (Tag.startsWith(entrada)) return true;
    return false;
}

QString Escapar(const QString& Texto) {
    QString r;
    r.reserve(Texto.size());
    for (QChar c : Texto) {
        switch (c.unicode()) {
            case '&':
                r += QStringLiteral("&amp;");
                break;
            case '<':
                r += QStringLiteral("&lt;");
                break;
            case '>':
                r += QStringLiteral("&gt;");
                break;
            case '"':
                r += QStringLiteral("&quot;");
                break;
            case '\'':
                r += QStringLiteral("&#39;");
                break;
            default:
                r += c;
        }
    }
    return r;
}

// The first attribute written name="value": its name and value.
bool PrimeiroAtributo(const QString& Tag, QString& Nome, QString& Valor) {
    for (qsizetype igual = Tag.indexOf(u'='); igual >= 0; igual = Tag.indexOf(u'=', igual + 1)) {
        qsizetype k = igual + 1;
        while (k < Tag.size() && Tag[k] == u' ') ++k;
        if (k >= Tag.size() || Tag[k] != u'"') continue;
        const QString antes = Tag.left(igual).trimmed();
        Nome = antes.mid(antes.lastIndexOf(u' ') + 1);
        const qsizetype aspas1 = Tag.indexOf(u'"');
        const qsizetype aspas2 = Tag.indexOf(u'"', aspas1 + 1);
        Valor = Tag.mid(aspas1 + 1, aspas2 < 0 ? -1 : aspas2 - aspas1 - 1);
        return true;
    }
    return false;
}

}  // namespace dfeGerador_impl

void TGerador::Escrever(const QString& Linha) {
    if (Opcoes.IdentarXML)
        ArquivoFormatoXML += QString(qMax(0, FNivel) * Opcoes.TamanhoIdentacao, u' ') + Linha + sLineBreak;
    else
        ArquivoFormatoXML += Linha;
}

void TGerador::PreencherTXT(const QString& Tag, const QString& Valor) {
    if (ArquivoFormatoTXT.isEmpty()) return;
    const QString nivel = u'<' + IDNivel + u'>';
    const QString marcador = u'|' + Tag.toUpper() + u'\u00A8';
    QStringList linhas = ArquivoFormatoTXT.split(u'\r');
    for (QString& linha : linhas) {
        const qsizetype p = linha.indexOf(marcador);
        if (p >= 0 && linha.contains(nivel)) linha.replace(p, marcador.size(), u'|' + Valor);
    }
    ArquivoFormatoTXT = linhas.join(u'\r');
}

void TGerador::wGrupo(const QString& TagTexto, const QString& ID, bool MudaNivel) {
    namespace impl = dfeGerador_impl;
    const bool fechamento = TagTexto.startsWith(u'/');
    const QString tag = fechamento ? u'/' + Prefixo + TagTexto.mid(1) : Prefixo + TagTexto;
    IDNivel = ID.toUpper();
    if (LayoutArquivoTXT.Count() > 0) {
        const QString marca = u'<' + ID + u'>';
        for (int i = 0; i < LayoutArquivoTXT.Count(); ++i)
            if (LayoutArquivoTXT[i].contains(marca, Qt::CaseInsensitive))
                ArquivoFormatoTXT += LayoutArquivoTXT[i] + u'\r';
    }
    QString atributo, valor;
    if (impl::PrimeiroAtributo(tag, atributo, valor)) PreencherTXT(atributo, valor);

    if (!impl::NaLista(tag, TagsForaDoNivel)) {
        if (!fechamento) {
            CaminhoTags += u'<' + tag + u'>';
        } else if (TagTexto.mid(1) == u"det") {
            // Whatever groups inside the item were left open, the item closes them.
            const qsizetype p = CaminhoTags.indexOf(QStringLiteral("<det"));
            if (p >= 0) CaminhoTags.truncate(p);
        } else {
            const QString aberta = u'<' + tag.mid(1) + u'>';
            const qsizetype p = CaminhoTags.indexOf(aberta);
            if (p >= 0) CaminhoTags.remove(p, aberta.size());
        }
    }
    if (MudaNivel && fechamento) --FNivel;
    if (impl::NaLista(tag, TagsSemIdentacao)) --FNivel;
    Escrever(u'<' + tag + u'>');
    if (MudaNivel && !fechamento) ++FNivel;
}

void TGerador::wCampo(TKitTipoCampo Tipo, const QString& ID, const QString& TAG, int Min, int Max, int Ocorrencias,
                      const QVariant& Valor, const QString& Descricao, bool TratarConteudo, const QString& Atributo) {
    if (Ocorrencias < 0) return;
    const QString tag = Prefixo + Trim(TAG);
    const bool obrigatorio = Ocorrencias > 0;
    const bool decimal = CasasDecimais(Tipo) > 0 && Tipo != tcDecimal7;
    if (decimal && !Opcoes.SuprimirDecimais) {
        ++Min;
        ++Max;
    }
    TKitValorCampo campo;
    campo.Formatar(Tipo, Min, Valor, Opcoes.DecimalChar, Opcoes.SuprimirDecimais, true);
    if (obrigatorio && (decimal || Tipo == tcInteiro || Tipo == tcInteiro64)) campo.Vazio = false;
    if (Tipo == tcDigitos) {
        bool soDigitos = !campo.Texto.isEmpty();
        for (QChar c : campo.Texto) soDigitos = soDigitos && c.unicode() >= '0' && c.unicode() <= '9';
        if (!soDigitos) wAlerta(ID, tag, QStringLiteral("Conteúdo inválido"), Descricao);
    }
    const int tamanho = campo.Tamanho();
    const QString nenhumValor = QStringLiteral("Nenhum valor informado");
    QString mensagem;
    if (obrigatorio && campo.Vazio && Min > 0)
        mensagem = nenhumValor;
    else if (!campo.Vazio && tamanho < Min)
        mensagem = QStringLiteral("Tamanho menor que o mínimo permitido");
    if (tamanho > Max) mensagem = QStringLiteral("Tamanho maior que o máximo permitido");
    if (!mensagem.isEmpty() && mensagem != nenhumValor && !campo.Vazio)
        mensagem += QStringLiteral(" [") + VarToStr(Valor) + u']';
    wAlerta(ID, tag, mensagem, Descricao);
    if (campo.CasasDemais)
        wAlerta(ID, tag,
                QStringLiteral("Numero máximo de casas decimais permitidas ") + QString::number(CasasDecimais(Tipo)) +
                    QStringLiteral(" [") + VarToStr(Valor) + u']',
                Descricao);
    if (Opcoes.SomenteValidar) return;

    PreencherTXT(Trim(TAG), campo.Vazio ? QString() : campo.ComoTexto());
    if (campo.Vazio && !obrigatorio) return;
    const QString atributo = Trim(Atributo);
    const QString abertura = atributo.isEmpty() ? tag : tag + u' ' + atributo;
    if (campo.Vazio) {
        Escrever(Opcoes.TagVaziaNoFormatoResumido ? u'<' + tag + QStringLiteral("/>")
                                                  : u'<' + abertura + QStringLiteral("></") + tag + u'>');
        return;
    }
    QString conteudo = campo.ComoTexto();
    if (TratarConteudo)
        conteudo = dfeGerador_impl::Escapar(
            TKitXmlWriter::TratarTexto(Opcoes.RetirarEspacos, conteudo, Opcoes.RetirarAcentos, Opcoes.QuebraLinha));
    Escrever(u'<' + abertura + u'>' + conteudo + QStringLiteral("</") + tag + u'>');
}

void TGerador::wTexto(const QString& Texto) { ArquivoFormatoXML += Texto; }

void TGerador::wAlerta(const QString& ID, const QString& TAG, const QString& Mensagem, const QString& Descricao) {
    if (Trim(Mensagem).isEmpty()) return;
    QString linha = Opcoes.FormatoAlerta;
    linha.replace(QStringLiteral("%TAGNIVEL%"), CaminhoTags);
    linha.replace(QStringLiteral("%TAG%"), TAG);
    linha.replace(QStringLiteral("%ID%"), ID);
    linha.replace(QStringLiteral("%MSG%"), Mensagem);
    linha.replace(QStringLiteral("%DESCRICAO%"), Trim(Descricao));
    ListaDeAlertas.Add(linha);
}
