#include "dfeLeitor.h"

#include "KitException.h"

#include <SysUtils.h>

#include <QFile>

namespace dfeLeitor_impl {

constexpr int NumeroDeNiveis = 12;

// The five predefined entities and numeric character references.
QString DecodificarEntidades(const QString& Texto) {
    if (!Texto.contains(u'&')) return Texto;
    QString r;
    r.reserve(Texto.size());
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const qsizetype fim = Texto[i] == u'&' ? Texto.indexOf(u';', i) : -1;
        if (fim < 0) {
            r += Texto[i];
            continue;
        }
        const QString nome = Texto.mid(i + 1, fim - i - 1);
        QString trocado;
        if (nome == u"amp")
            trocado = QStringLiteral("&");
        else if (nome == u"lt")
            trocado = QStringLiteral("<");
        else if (nome == u"gt")
            trocado = QStringLiteral(">");
        else if (nome == u"quot")
            trocado = QStringLiteral("\"");
        else if (nome == u"apos")
            trocado = QStringLiteral("'");
        else if (nome.startsWith(u'#')) {
            bool ok = false;
            const uint codigo = nome.startsWith(QStringLiteral("#x"), Qt::CaseInsensitive)
                                    ? nome.mid(2).toUInt(&ok, 16)
                                    : nome.mid(1).toUInt(&ok, 10);
            if (ok && codigo > 0 && codigo <= 0x10FFFF)
                trocado = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codigo), 1);
        }
        if (trocado.isNull()) {
            r += Texto[i];
            continue;
        }
        r += trocado;
        i = fim;
    }
    return r;
}

}  // namespace dfeLeitor_impl

TLeitor::TLeitor() {
    for (int i = 0; i < dfeLeitor_impl::NumeroDeNiveis; ++i) Niveis.Add(QString());
}

bool TLeitor::CarregarArquivo(const QString& NomeArquivo) {
    QFile arquivo(NomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly)) return false;
    Arquivo = QString::fromUtf8(arquivo.readAll());
    return true;
}

QString TLeitor::rExtrai(int Nivel, const QString& TAG, const QString& TagFim, int Ocorrencia) {
    if (Nivel < 1 || Nivel >= dfeLeitor_impl::NumeroDeNiveis) return QString();
    const QString fim = TagFim.isEmpty() ? TAG : TagFim;
    QString texto = Nivel == 1 ? Arquivo : Niveis[Nivel - 1];
    const QString fechamento = QStringLiteral("</") + fim + u'>';
    for (int i = 1; i < Ocorrencia; ++i) {
        const qsizetype p = texto.indexOf(fechamento);
        texto = p < 0 ? QString() : texto.mid(p + fechamento.size());
    }
    qsizetype corte = texto.indexOf(fechamento);
    if (corte >= 0) {
        corte += fechamento.size();
    } else {
        const qsizetype p = texto.indexOf(QStringLiteral("</") + fim + u':');
        const qsizetype maior = p < 0 ? -1 : texto.indexOf(u'>', p);
        corte = maior < 0 ? -1 : maior + 1;
    }
    QString resultado;
    if (corte >= 0) {
        texto.truncate(corte);
        qsizetype inicio = texto.indexOf(u'<' + TAG + u'>');
        if (inicio < 0) inicio = texto.indexOf(u'<' + TAG + u' ');
        if (inicio < 0) inicio = texto.indexOf(u'<' + TAG + u':');
        if (inicio >= 0) resultado = TrimRight(texto.mid(inicio));
    }
    Niveis.SetStrings(Nivel, resultado);
    Grupo = resultado;
    return resultado;
}

QVariant TLeitor::rCampo(TKitTipoCampo Tipo, const QString& TAG, const QString& TagFim) {
    const qsizetype fim = Grupo.indexOf(QStringLiteral("</") + TAG + u'>', 0, Qt::CaseInsensitive);
    qsizetype abertura = Grupo.indexOf(u'<' + TAG + u'>', 0, Qt::CaseInsensitive);
    qsizetype inicio = abertura < 0 ? -1 : abertura + TAG.size() + 2;
    if (abertura < 0 && fim >= 0) {
        // An opening tag with attributes: the content starts after its ">".
        abertura = Grupo.indexOf(u'<' + TAG + u' ', 0, Qt::CaseInsensitive);
        if (abertura >= 0 && abertura < fim) inicio = Grupo.lastIndexOf(u'>', fim) + 1;
    }
    QString conteudo;
    if (inicio >= 0 && fim >= inicio) {
        const qsizetype outro = TagFim.isEmpty() ? -1 : Grupo.indexOf(u'<' + TagFim + u'>', 0, Qt::CaseInsensitive);
        if (outro < 0 || outro > abertura) conteudo = Grupo.mid(inicio, fim - inicio).trimmed();
    }
    if (Tipo == tcTexto) return dfeLeitor_impl::DecodificarEntidades(conteudo);
    QVariant valor;
    if (Tipo != tcBooleano && Tipo != tcTextoBruto && Tipo != tcTextoZeros && Tipo != tcDataMDA &&
        Tipo != tcBooleanoTexto)
        valor = LerValorTexto(conteudo, Tipo, FloatIsIntString);
    if (!valor.isValid())
        throw EKitException(QStringLiteral("Tag <") + TAG + QStringLiteral("> com conteúdo inválido. ") + conteudo);
    return valor;
}

QString TLeitor::rAtributo(const QString& Atributo, const QString& TAG) {
    const qsizetype depois = TAG.isEmpty() ? 0 : Grupo.indexOf(TAG);
    if (depois < 0) return QString();
    qsizetype p = Grupo.indexOf(Atributo + u'=', depois);
    if (p < 0) p = Grupo.indexOf(Atributo + u' ', depois);
    if (p < 0) return QString();
    const qsizetype dupla = Grupo.indexOf(u'"', p), simples = Grupo.indexOf(u'\'', p);
    const qsizetype abre = dupla < 0 ? simples : simples < 0 ? dupla : qMin(dupla, simples);
    if (abre < 0) return QString();
    const qsizetype fecha = Grupo.indexOf(Grupo[abre], abre + 1);
    if (fecha < 0) return QString();
    return dfeLeitor_impl::DecodificarEntidades(Grupo.mid(abre + 1, fecha - abre - 1));
}

int TLeitor::PosUltimo(const QString& Texto, const QString& Em) {
    if (Texto.isEmpty()) return 0;
    return int(Em.lastIndexOf(Texto)) + 1;
}
