#include "OFXReader.h"

#include <Cp1252.h>
#include <DateUtils.h>
#include <SysUtils.h>

#include <QFile>
#include <QHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

struct TMarca {
    enum TTipo { Abertura, Fechamento, Vazia, Texto } Tipo;
    QString Nome;   // upper case; the text itself for Texto
    int Linha;
};

[[noreturn]] void Recusar(int Linha, const QString& Campo, const QString& Motivo) {
    throw EArquivoOFX(QStringLiteral("Linha %1, campo %2: %3").arg(Linha).arg(Campo, Motivo));
}

// A statement is a few levels deep (OFX, message set, response, statement,
// transaction list, line, payee); a file nested far beyond that is no bank's
// and would only cost time.
constexpr int ProfundidadeMaxima = 32;

// OFX 1.0 came out in 1997, so no statement in it is older; a bank lists
// lines scheduled a few months ahead at most. A year 0001, 1800 or 9999 is a
// damaged field, not a date to reconcile against the ledger.
constexpr Word PrimeiroAnoOFX = 1997;

TDateTime UltimaDataPlausivel() { return EncodeDate(Word(YearOf(Date()) + 1), 12, 31); }

void LerDataPlausivel(const QString& Valor, TDateTime& Data, const QString& Campo, int Linha) {
    if (!TOFXReader::LerData(Valor, Data)) Recusar(Linha, Campo, QStringLiteral("data \"%1\" inválida").arg(Valor));
    const TDateTime primeira = EncodeDate(PrimeiroAnoOFX, 1, 1), ultima = UltimaDataPlausivel();
    if (Data < primeira || Data >= ultima + 1)
        Recusar(Linha, Campo,
                QStringLiteral("data \"%1\" fora do período aceito (%2 a %3)")
                    .arg(Valor, FormatDateTime(QStringLiteral("dd/mm/yyyy"), primeira),
                         FormatDateTime(QStringLiteral("dd/mm/yyyy"), ultima)));
}

QString Entidades(QString Texto) {
    if (!Texto.contains(u'&')) return Texto;
    static const QRegularExpression re(QStringLiteral("&(#x[0-9A-Fa-f]{1,6}|#[0-9]{1,7}|amp|lt|gt|quot|apos|nbsp);"));
    QString saida;
    qsizetype ultimo = 0;
    for (auto it = re.globalMatch(Texto); it.hasNext();) {
        const auto m = it.next();
        saida += QStringView(Texto).mid(ultimo, m.capturedStart() - ultimo);
        const QString e = m.captured(1);
        char32_t c = 0;
        if (e == u"amp") c = u'&';
        else if (e == u"lt") c = u'<';
        else if (e == u"gt") c = u'>';
        else if (e == u"quot") c = u'"';
        else if (e == u"apos") c = u'\'';
        else if (e == u"nbsp") c = u' ';
        else c = e.startsWith(u"#x") ? e.mid(2).toUInt(nullptr, 16) : e.mid(1).toUInt();
        if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) saida += m.captured(0);
        else saida += QString::fromUcs4(&c, 1);
        ultimo = m.capturedEnd();
    }
    saida += QStringView(Texto).mid(ultimo);
    return saida;
}

// The header (SGML "ENCODING:UTF-8" / "CHARSET:1252" lines, or the XML
// declaration) chooses the decoding; banks that say nothing write 1252.
QString Decodificar(const QByteArray& Bytes, qsizetype InicioOFX) {
    const QByteArray cabecalho = Bytes.left(InicioOFX).toUpper();
    static const QRegularExpression utf8(QStringLiteral("ENCODING\\s*[:=]\\s*[\"']?UTF-?8"));
    if (!utf8.match(QString::fromLatin1(cabecalho)).hasMatch()) return Cp1252::Decode(Bytes);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString texto = decoder.decode(Bytes);
    if (decoder.hasError()) {
        // The line of the first byte that starts no UTF-8 sequence.
        qsizetype i = 0;
        while (i < Bytes.size()) {
            const uchar c = uchar(Bytes[i]);
            const int seguintes = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
            bool ok = seguintes >= 0 && i + seguintes < Bytes.size();
            for (int k = 1; ok && k <= seguintes; ++k) ok = (uchar(Bytes[i + k]) & 0xC0) == 0x80;
            if (!ok) break;
            i += seguintes + 1;
        }
        const int linha = 1 + int(Bytes.left(i).count('\n'));
        Recusar(linha, QStringLiteral("texto"), QStringLiteral("o arquivo diz UTF-8 e tem bytes que não são UTF-8"));
    }
    return texto;
}

// Tags, end tags and the text between them, each with its line; comments and
// processing instructions dropped.
QList<TMarca> Marcas(const QString& Texto, qsizetype Inicio, int LinhaInicio) {
    QList<TMarca> marcas;
    int linha = LinhaInicio;
    const qsizetype n = Texto.size();
    qsizetype i = Inicio;
    auto avancar = [&](qsizetype ate) {
        for (; i < ate; ++i)
            if (Texto[i] == u'\n') ++linha;
    };
    static const QRegularExpression nomeValido(QStringLiteral("^[A-Za-z][A-Za-z0-9._-]*$"));
    while (i < n) {
        if (Texto[i] != u'<') {
            qsizetype fim = Texto.indexOf(u'<', i);
            if (fim < 0) fim = n;
            const QString t = Texto.mid(i, fim - i).trimmed();
            // A text begins on the line of its first visible character.
            qsizetype primeiro = i;
            while (primeiro < fim && Texto[primeiro].isSpace()) ++primeiro;
            const int linhaTexto = linha + int(QStringView(Texto).mid(i, primeiro - i).count(u'\n'));
            if (!t.isEmpty()) marcas.append({TMarca::Texto, t, linhaTexto});
            avancar(fim);
            continue;
        }
        const int linhaMarca = linha;
        if (QStringView(Texto).mid(i, 4) == u"<!--" || QStringView(Texto).mid(i, 2) == u"<?") {
            const bool comentario = Texto[i + 1] == u'!';
            const qsizetype fim = Texto.indexOf(comentario ? QStringLiteral("-->") : QStringLiteral("?>"), i);
            if (fim < 0)
                Recusar(linhaMarca, comentario ? QStringLiteral("comentário") : QStringLiteral("instrução"),
                        QStringLiteral("não termina antes do fim do arquivo"));
            avancar(fim + (comentario ? 3 : 2));
            continue;
        }
        const qsizetype fim = Texto.indexOf(u'>', i);
        const qsizetype outro = Texto.indexOf(u'<', i + 1);
        if (fim < 0 || (outro >= 0 && outro < fim))
            Recusar(linhaMarca, Texto.mid(i, 20).section(u'\n', 0, 0).trimmed(), QStringLiteral("marcação sem \">\""));
        QString dentro = Texto.mid(i + 1, fim - i - 1).trimmed();
        TMarca::TTipo tipo = TMarca::Abertura;
        if (dentro.startsWith(u'/')) {
            tipo = TMarca::Fechamento;
            dentro = dentro.mid(1).trimmed();
        } else if (dentro.endsWith(u'/')) {
            tipo = TMarca::Vazia;
            dentro.chop(1);
            dentro = dentro.trimmed();
        }
        if (!nomeValido.match(dentro).hasMatch())
            Recusar(linhaMarca, QStringLiteral("<%1>").arg(dentro.left(30)), QStringLiteral("nome de elemento inválido"));
        marcas.append({tipo, dentro.toUpper(), linhaMarca});
        avancar(fim + 1);
    }
    return marcas;
}

struct TLeitura {
    TOFXData& Dados;
    TOFXItem* Item = nullptr;
    int LinhaItem = 0;
    bool TemValor = false, TemData = false;
    bool SaldoContabil = false;
    QString Descricao, Nome;
    // The statement being read (STMTRS, or CCSTMTRS of a card) and whether
    // its transaction list came: without one the file says nothing of what
    // moved, which is not "nothing moved".
    int Extratos = 0, LinhaExtrato = 0;
    QString Extrato;
    bool TemLista = false;

    void Folha(const QStringList& Pilha, const QString& Nome_, const QString& Valor, int Linha) {
        if (Item) {
            if (Nome_ == u"TRNTYPE") Item->MovType = Valor;
            else if (Nome_ == u"DTPOSTED") {
                LerDataPlausivel(Valor, Item->MovDate, Nome_, Linha);
                TemData = true;
            } else if (Nome_ == u"TRNAMT") {
                if (!TOFXReader::LerValor(Valor, Item->Value))
                    Recusar(Linha, Nome_, QStringLiteral("valor \"%1\" não é um número").arg(Valor));
                TemValor = true;
            } else if (Nome_ == u"FITID") Item->ID = Valor;
            else if (Nome_ == u"CHECKNUM") Item->CheckNumber = Valor;
            else if (Nome_ == u"REFNUM") Item->Document = Valor;
            else if (Nome_ == u"MEMO") Descricao = Valor;
            else if (Nome_ == u"NAME") Nome = Valor;
            return;
        }
        const QString pai = Pilha.isEmpty() ? QString() : Pilha.last();
        if (Nome_ == u"BANKID") {
            bool ok = false;
            const int banco = Valor.toInt(&ok);
            Dados.BankID = ok ? banco : 0;
        } else if (Nome_ == u"ACCTID" && pai.endsWith(u"ACCTFROM")) Dados.AccountID = Valor;
        else if (Nome_ == u"ACCTTYPE" && pai.endsWith(u"ACCTFROM")) Dados.AccountType = Valor;
        else if (Nome_ == u"BALAMT" && (pai == u"LEDGERBAL" || (pai == u"AVAILBAL" && !SaldoContabil))) {
            if (!TOFXReader::LerValor(Valor, Dados.FinalBalance))
                Recusar(Linha, Nome_, QStringLiteral("valor \"%1\" não é um número").arg(Valor));
            SaldoContabil = SaldoContabil || pai == u"LEDGERBAL";
        } else if ((Nome_ == u"DTSTART" || Nome_ == u"DTEND") && pai == u"BANKTRANLIST") {
            LerDataPlausivel(Valor, Nome_ == u"DTSTART" ? Dados.DateStart : Dados.DateEnd, Nome_, Linha);
        } else if (Nome_ == u"BANKTRANLIST") {
            // "<BANKTRANLIST/>": a list written empty on purpose.
            TemLista = true;
        }
    }

    void AbrirGrupo(const QString& Nome_, int Linha) {
        if (Nome_ == u"STMTRS" || Nome_ == u"CCSTMTRS") {
            ++Extratos;
            Extrato = Nome_;
            LinhaExtrato = Linha;
            TemLista = false;
        }
        if (Nome_ == u"BANKTRANLIST") TemLista = true;
        if (Nome_ != u"STMTTRN") return;
        if (Item) Recusar(Linha, Nome_, QStringLiteral("lançamento dentro de outro lançamento"));
        Item = &Dados.NewItem();
        LinhaItem = Linha;
        TemValor = TemData = false;
        Descricao.clear();
        Nome.clear();
    }

    void FecharGrupo(const QString& Nome_, int Linha) {
        if (Nome_ == Extrato && !TemLista)
            Recusar(Linha, QStringLiteral("BANKTRANLIST"),
                    QStringLiteral("o extrato aberto na linha %1 não traz a lista de lançamentos").arg(LinhaExtrato));
        if (Nome_ != u"STMTTRN" || !Item) return;
        const QString faltando = !TemValor ? QStringLiteral("TRNAMT") : !TemData ? QStringLiteral("DTPOSTED") : QString();
        if (!faltando.isEmpty())
            Recusar(Linha, faltando, QStringLiteral("ausente no lançamento aberto na linha %1").arg(LinhaItem));
        Item->Description = Descricao.isEmpty() ? Nome : Descricao;
        Item = nullptr;
    }
};

// Elements that only ever hold text: an empty one written without its end
// tag in SGML ("<MEMO>" followed by the next element) must not be taken for
// an aggregate that never closes.
bool EhFolha(const QString& Nome) {
    static const QStringList folhas = {
        QStringLiteral("TRNTYPE"), QStringLiteral("DTPOSTED"), QStringLiteral("DTUSER"),  QStringLiteral("DTAVAIL"),
        QStringLiteral("TRNAMT"),  QStringLiteral("FITID"),    QStringLiteral("CHECKNUM"), QStringLiteral("REFNUM"),
        QStringLiteral("MEMO"),    QStringLiteral("NAME"),     QStringLiteral("SIC"),      QStringLiteral("PAYEEID"),
        QStringLiteral("BANKID"),  QStringLiteral("BRANCHID"), QStringLiteral("ACCTID"),   QStringLiteral("ACCTTYPE"),
        QStringLiteral("BALAMT"),  QStringLiteral("DTASOF"),   QStringLiteral("DTSTART"),  QStringLiteral("DTEND"),
        QStringLiteral("CURDEF"),  QStringLiteral("TRNUID"),   QStringLiteral("CODE"),     QStringLiteral("SEVERITY"),
        QStringLiteral("MESSAGE"), QStringLiteral("DTSERVER"), QStringLiteral("LANGUAGE"), QStringLiteral("CORRECTFITID"),
        QStringLiteral("CORRECTACTION"), QStringLiteral("SRVRTID"), QStringLiteral("CURRATE"), QStringLiteral("CURSYM")};
    return folhas.contains(Nome);
}

// Lines the bank wrote alike (the same FITID, or without one the same date,
// amount and memo: two equal fees on a day) are still two lines.
void NumerarRepeticoes(QList<TOFXItem>& Itens) {
    QHash<QString, int> vistos;
    for (TOFXItem& item : Itens) {
        const QString id = item.ID.trimmed();
        const QString identidade =
            !id.isEmpty() ? u'F' + id
                          : QStringLiteral("S%1|%2|%3")
                                .arg(FormatDateTime(QStringLiteral("yyyymmdd"), item.MovDate))
                                .arg(item.Value.Units())
                                .arg(item.Description.trimmed());
        item.Repeticao = vistos[identidade]++;
    }
}

}  // namespace

std::unique_ptr<TOFXData> TOFXReader::ReadFile(const QString& FileName) {
    const QFileInfo info(FileName);
    if (!info.exists())
        throw EArquivoOFX(QStringLiteral("Arquivo OFX não encontrado: %1").arg(QDir::toNativeSeparators(FileName)));
    QFile arquivo(FileName);
    if (info.isDir() || !arquivo.open(QIODevice::ReadOnly))
        throw EArquivoOFX(QStringLiteral("Não foi possível ler o arquivo OFX %1: %2")
                              .arg(QDir::toNativeSeparators(FileName), info.isDir() ? QStringLiteral("é uma pasta")
                                                                                    : arquivo.errorString()));
    try {
        return Read(arquivo.readAll());
    } catch (const EArquivoOFX& e) {
        throw EArquivoOFX(QStringLiteral("Arquivo OFX %1: %2").arg(QDir::toNativeSeparators(FileName), e.Message()));
    }
}

std::unique_ptr<TOFXData> TOFXReader::Read(const QByteArray& Conteudo) {
    // The body begins at <OFX>; what comes before is the header, whose only
    // use here is the character set.
    static const QRegularExpression ofx(QStringLiteral("<\\s*OFX\\s*>"), QRegularExpression::CaseInsensitiveOption);
    const QString latin = QString::fromLatin1(Conteudo);
    const auto m = ofx.match(latin);
    if (!m.hasMatch())
        throw EArquivoOFX(QStringLiteral("Linha 1, campo OFX: o arquivo não é um extrato OFX (falta o elemento <OFX>)"));
    const QString texto = Decodificar(Conteudo, m.capturedStart());
    const auto m2 = ofx.match(texto);
    const int linhaInicio = 1 + int(QStringView(texto).left(m2.capturedStart()).count(u'\n'));
    const QList<TMarca> marcas = Marcas(texto, m2.capturedStart(), linhaInicio);

    auto dados = std::make_unique<TOFXData>();
    TLeitura leitura{*dados};
    QStringList pilha;
    QList<int> linhas;
    bool fechado = false;
    for (qsizetype i = 0; i < marcas.size() && !fechado; ++i) {
        const TMarca& t = marcas[i];
        switch (t.Tipo) {
            case TMarca::Texto:
                Recusar(t.Linha, pilha.isEmpty() ? QStringLiteral("OFX") : pilha.last(),
                        QStringLiteral("texto \"%1\" fora de um elemento").arg(t.Nome.left(30)));
            case TMarca::Vazia:
                leitura.Folha(pilha, t.Nome, QString(), t.Linha);
                break;
            case TMarca::Abertura: {
                const bool temTexto = i + 1 < marcas.size() && marcas[i + 1].Tipo == TMarca::Texto;
                const bool fechaLogo = i + 1 < marcas.size() && marcas[i + 1].Tipo == TMarca::Fechamento &&
                                       marcas[i + 1].Nome == t.Nome;
                if (temTexto) {
                    leitura.Folha(pilha, t.Nome, Entidades(marcas[i + 1].Nome), marcas[i + 1].Linha);
                    ++i;
                    if (i + 1 < marcas.size() && marcas[i + 1].Tipo == TMarca::Fechamento && marcas[i + 1].Nome == t.Nome)
                        ++i;
                } else if (fechaLogo || EhFolha(t.Nome)) {
                    leitura.Folha(pilha, t.Nome, QString(), t.Linha);
                    if (fechaLogo) ++i;
                } else {
                    if (pilha.isEmpty() && t.Nome != u"OFX") Recusar(t.Linha, t.Nome, QStringLiteral("elemento fora de <OFX>"));
                    if (pilha.size() >= ProfundidadeMaxima)
                        Recusar(t.Linha, t.Nome,
                                QStringLiteral("mais de %1 elementos um dentro do outro: não é um extrato")
                                    .arg(ProfundidadeMaxima));
                    pilha.append(t.Nome);
                    linhas.append(t.Linha);
                    leitura.AbrirGrupo(t.Nome, t.Linha);
                }
                break;
            }
            case TMarca::Fechamento: {
                if (!pilha.contains(t.Nome))
                    Recusar(t.Linha, t.Nome, QStringLiteral("</%1> fecha um elemento que não foi aberto").arg(t.Nome));
                // An aggregate's end tag is required in both forms; one left
                // open inside another that closes means a broken file.
                if (pilha.last() != t.Nome)
                    Recusar(t.Linha, pilha.last(),
                            QStringLiteral("<%1> aberto na linha %2 não foi fechado antes de </%3>")
                                .arg(pilha.last())
                                .arg(linhas.last())
                                .arg(t.Nome));
                leitura.FecharGrupo(t.Nome, t.Linha);
                pilha.removeLast();
                linhas.removeLast();
                fechado = pilha.isEmpty();
                break;
            }
        }
    }
    if (!fechado) {
        const int ultima = 1 + int(texto.count(u'\n'));
        Recusar(ultima, pilha.isEmpty() ? QStringLiteral("OFX") : pilha.last(),
                QStringLiteral("o arquivo termina com <%1> (linha %2) aberto: extrato incompleto")
                    .arg(pilha.isEmpty() ? QStringLiteral("OFX") : pilha.last())
                    .arg(linhas.isEmpty() ? linhaInicio : linhas.last()));
    }
    if (leitura.Extratos == 0)
        Recusar(1 + int(texto.count(u'\n')), QStringLiteral("STMTRS"),
                QStringLiteral("o arquivo não traz nenhum extrato de conta (<STMTRS> ou <CCSTMTRS>)"));
    NumerarRepeticoes(dados->Items);
    try {
        Currency soma;
        for (const TOFXItem& item : dados->Items) soma += item.Value;
        dados->InitialBalance = dados->FinalBalance - soma;
    } catch (const EOverflow&) {
        Recusar(1 + int(texto.count(u'\n')), QStringLiteral("TRNAMT"),
                QStringLiteral("a soma dos valores passa do maior valor aceito"));
    }
    return dados;
}

bool TOFXReader::LerValor(const QString& Texto, Currency& Valor) {
    QString t = Texto.trimmed();
    bool negativo = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativo = t[0] == u'-';
        t = t.mid(1);
    }
    const qsizetype ponto = t.lastIndexOf(u'.'), virgula = t.lastIndexOf(u',');
    const qsizetype pontos = t.count(u'.'), virgulas = t.count(u',');
    QChar decimal, milhar;
    if (pontos && virgulas) {
        decimal = ponto > virgula ? u'.' : u',';
        milhar = ponto > virgula ? u',' : u'.';
        if (t.count(decimal) != 1) return false;
    } else if (pontos + virgulas == 1) {
        decimal = pontos ? u'.' : u',';
    } else if (pontos + virgulas > 1) {
        milhar = pontos ? u'.' : u',';
    }
    QString inteira = t, fracao;
    if (!decimal.isNull()) {
        const qsizetype d = t.indexOf(decimal);
        inteira = t.left(d);
        fracao = t.mid(d + 1);
    }
    if (!milhar.isNull()) {
        const QStringList grupos = inteira.split(milhar);
        if (grupos.first().isEmpty() || grupos.first().size() > 3) return false;
        for (qsizetype g = 1; g < grupos.size(); ++g)
            if (grupos[g].size() != 3) return false;
        inteira = grupos.join(QString());
    }
    if (inteira.isEmpty() && fracao.isEmpty()) return false;
    if (inteira.size() > 14 || fracao.size() > 4) return false;
    for (const QChar c : inteira + fracao)
        if (c < u'0' || c > u'9') return false;
    qint64 unidades = inteira.isEmpty() ? 0 : inteira.toLongLong();
    unidades = unidades * Currency::Scale + (fracao + QStringLiteral("0000")).left(4).toLongLong();
    Valor = Currency::FromUnits(negativo ? -unidades : unidades);
    return true;
}

bool TOFXReader::LerData(const QString& Texto, TDateTime& Data) {
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})(\\d{2}(\\d{2}(\\d{2}(\\.\\d{1,3})?)?)?)?\\s*(\\[[^\\]]*\\])?$"));
    const auto m = forma.match(Texto.trimmed());
    if (!m.hasMatch()) return false;
    const QString hora = m.captured(4);
    if (hora.size() >= 2 && hora.left(2).toInt() > 23) return false;
    if (hora.size() >= 4 && hora.mid(2, 2).toInt() > 59) return false;
    if (hora.size() >= 6 && hora.mid(4, 2).toInt() > 60) return false;
    return TryEncodeDate(Word(m.captured(1).toInt()), Word(m.captured(2).toInt()), Word(m.captured(3).toInt()), Data);
}
