// Every good return of the readers' seed corpus (fuzz/corpus/retorno_cnab,
// the files named bank_layout_hash), spoilt the ways a cut download, an
// editor or a bank's fault spoil a file: each copy is either read with every
// title it holds once, or refused naming the line. Titles are the records 1
// and 7 of CNAB 400 and the segments T of CNAB 240, as the fuzz target counts
// them.
#include "CnabLinhaTeste.h"

#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoRegistro.h>
#include <KitBoletoTitulo.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace retornoamostras {

// The seeds of the readers' refusals (a line short or long, a letter in an
// amount, a date on no calendar, a detail of the other agreement, a wallet the
// bank has not, an own number of an account not the file's): no file to
// spoil.
const QSet<QString> Recusadas = {
    QStringLiteral("001_400_86d9d1ff"), QStringLiteral("085_400_2463332f"), QStringLiteral("085_400_db9fef97"),
    QStringLiteral("104_240_1b883379"),
    QStringLiteral("104_240_246210cc"), QStringLiteral("104_240_656f2c51"), QStringLiteral("104_240_6d686d11"),
    QStringLiteral("104_400_1dbe0e49"), QStringLiteral("104_400_5751f7d5"), QStringLiteral("104_400_725d40ec"),
    QStringLiteral("104_400_e155a662"), QStringLiteral("748_240_2d2f6f2b"), QStringLiteral("748_240_94b73a0b"),
    QStringLiteral("748_240_999e4228"), QStringLiteral("748_400_5bd4ad79"), QStringLiteral("748_400_b3b10a5d"),
    QStringLiteral("748_400_b6600efd"), QStringLiteral("748_400_e7d020b1"),
};

struct TAmostra {
    QString Nome;
    QStringList Linhas;
    bool C240;
};

std::vector<TAmostra> Amostras() {
    const QDir pasta(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/retorno_cnab"));
    static const QRegularExpression nome(QStringLiteral("^[0-9]{3}_(240|400)_[0-9a-f]{8}$"));
    std::vector<TAmostra> amostras;
    for (const QString& arquivo : pasta.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = nome.match(arquivo);
        if (!m.hasMatch()) continue;
        QFile f(pasta.filePath(arquivo));
        if (!f.open(QIODevice::ReadOnly)) continue;
        amostras.push_back({arquivo, LinhasCnab(f.readAll()), m.captured(1) == u"240"});
    }
    return amostras;
}

bool Titulo(const QString& Linha, bool C240) {
    if (C240) return Linha.size() == 240 && Linha.at(7) == u'3' && Linha.at(13) == u'T';
    return Linha.startsWith(u'1') || Linha.startsWith(u'7');
}

// The distinct titles of a file: a record repeated under another number is
// the same title.
int TitulosDistintos(const QStringList& Linhas, bool C240) {
    QSet<QString> vistos;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        if (!Titulo(Linhas.at(i), C240)) continue;
        QString l = Linhas.at(i);
        if (C240) l.replace(8, 5, QStringLiteral("     "));
        else l.replace(394, 6, QStringLiteral("      "));
        vistos.insert(l);
    }
    return int(vistos.size());
}

// The lines of the first title: its record, and for 240 its segments up to
// the next T or the batch trailer.
std::pair<int, int> PrimeiroTitulo(const QStringList& Linhas, bool C240) {
    int inicio = 1;
    while (inicio + 1 < Linhas.size() && !Titulo(Linhas.at(inicio), C240)) ++inicio;
    int fim = inicio + 1;
    if (C240)
        while (fim < Linhas.size() && Linhas.at(fim).at(7) == u'3' && Linhas.at(fim).at(13) != u'T') ++fim;
    return {inicio, fim};
}

// A 240 batch's details numbered again, 1, 2, 3..., as a bank's writer would.
QStringList Renumerar(QStringList Linhas, bool C240) {
    if (!C240) return NumerarRetorno400(Linhas);
    int sequencia = 0;
    for (QString& l : Linhas) {
        if (l.at(7) == u'1') sequencia = 0;
        if (l.at(7) == u'3') EscreverCnab(l, 9, SequenciaCnab(++sequencia).right(5));
    }
    return ContarRetorno240(Linhas);
}

// A six-digit count of a trailer one more than it says.
void UmAMais(QString& Linha, int Posicao) {
    EscreverCnab(Linha, Posicao, SequenciaCnab(Linha.mid(Posicao - 1, 6).toLongLong() + 1));
}

struct TCaso {
    const char* Nome;
    std::function<void(QStringList&)> Estragar;
    int Linha = 0;    // the line a refusal must name; 0: any line
    bool Recusa = false;   // nothing of it can be read whole
};

class Leitor {
public:
    Leitor() {
        RegistrarLayoutsBoleto();
        FBoleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
        FBoleto.LeCedenteRetorno = true;
        FBoleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    }
    // The refusal's message, or nothing when the file was read.
    std::optional<QString> Ler(const QStringList& Linhas) {
        try {
            LerRetornoCnab(FBoleto, Linhas);
        } catch (const Exception& e) {
            return e.Message();
        }
        return std::nullopt;
    }
    TKitBoleto& Boleto() { return FBoleto; }

private:
    TKitBoleto FBoleto;
};

TEST(TKitCnabRetornoAmostrasTest, EverySpoiltSampleIsReadWholeOrRefusedNamingTheLine) {
    const std::vector<TAmostra> amostras = Amostras();
    ASSERT_FALSE(amostras.empty()) << "no sample under QD_SOURCE_DIR/fuzz/corpus/retorno_cnab";
    for (const TAmostra& a : amostras) {
        SCOPED_TRACE(a.Nome.toStdString());
        Leitor leitor;
        const int n = int(a.Linhas.size());
        const std::optional<QString> lida = leitor.Ler(a.Linhas);
        if (Recusadas.contains(a.Nome)) {
            EXPECT_NE(lida, std::nullopt) << "a seed of a refusal must stay refused";
            continue;
        }
        ASSERT_EQ(lida, std::nullopt) << "the sample must read";
        ASSERT_EQ(leitor.Boleto().ListadeBoletos().Count(), TitulosDistintos(a.Linhas, a.C240));
        const std::pair<int, int> primeiro = PrimeiroTitulo(a.Linhas, a.C240);
        const int inicio = primeiro.first;
        const int fim = primeiro.second;
        const int colunaTipo = a.C240 ? 14 : 1;
        std::vector<TCaso> casos = {
            {"record type unknown", [&](QStringList& l) { EscreverCnab(l[inicio], colunaTipo, QStringLiteral("X")); },
             inicio + 1, true},
            {"record type of no layout",
             [&](QStringList& l) { EscreverCnab(l[inicio], colunaTipo, a.C240 ? QStringLiteral("A") : QStringLiteral("6")); },
             inicio + 1, true},
            {"detail removed", [&](QStringList& l) { l.erase(l.begin() + inicio, l.begin() + fim); }},
            {"detail removed, renumbered",
             [&](QStringList& l) {
                 l.erase(l.begin() + inicio, l.begin() + fim);
                 l = Renumerar(l, a.C240);
             }},
            {"detail repeated", [&](QStringList& l) { l = l.mid(0, fim) + l.mid(inicio, fim - inicio) + l.mid(fim); }},
            {"detail repeated, renumbered",
             [&](QStringList& l) { l = Renumerar(l.mid(0, fim) + l.mid(inicio, fim - inicio) + l.mid(fim), a.C240); }},
            // The copy differs in one byte of its first record (just before
            // the sequence number): a second payment or another title of the
            // number, either read as a title of its own or refused (at the
            // copy, or at a trailer whose totals it breaks).
            {"detail repeated with a byte changed, renumbered",
             [&](QStringList& l) {
                 QStringList copia = l.mid(inicio, fim - inicio);
                 const int coluna = a.C240 ? 239 : 394;
                 EscreverCnab(copia[0], coluna, copia[0].at(coluna - 1) == u'1' ? QStringLiteral("2") : QStringLiteral("1"));
                 l = Renumerar(l.mid(0, fim) + copia + l.mid(fim), a.C240);
             }},
            {"trailer cut", [](QStringList& l) { l.removeLast(); }, 0, true},
            {"header only", [](QStringList& l) { l = l.mid(0, 1); }, 1, true},
            {"trailer counts one record more",
             [&](QStringList& l) {
                 if (a.C240) UmAMais(l[n - 1], 24);
                 else EscreverCnab(l[n - 1], 395, SequenciaCnab(n + 1));
             },
             n, true},
        };
        if (a.C240) {
            casos.push_back({"file trailer counts one batch more", [&](QStringList& l) { UmAMais(l[n - 1], 18); }, n, true});
            casos.push_back({"batch trailer counts one record more", [&](QStringList& l) { UmAMais(l[n - 2], 18); },
                             n - 1, true});
            // Where the bank fills the batch's titles (the first group at 24).
            if (a.Linhas[n - 2].mid(23, 6).toInt() > 0)
                casos.push_back({"batch trailer declares one title more", [&](QStringList& l) { UmAMais(l[n - 2], 24); },
                                 n - 1, true});
        }
        for (const TCaso& c : casos) {
            SCOPED_TRACE(c.Nome);
            QStringList linhas = a.Linhas;
            c.Estragar(linhas);
            leitor.Boleto().ListadeBoletos().Clear();
            const std::optional<QString> recusa = leitor.Ler(linhas);
            if (recusa) {
                static const QRegularExpression linha(QStringLiteral("^Linha (\\d+)"));
                const QRegularExpressionMatch m = linha.match(*recusa);
                ASSERT_TRUE(m.hasMatch()) << recusa->toStdString();
                if (c.Linha) EXPECT_EQ(m.captured(1).toInt(), c.Linha) << recusa->toStdString();
                continue;
            }
            EXPECT_FALSE(c.Recusa) << "read";
            const TListadeBoletos& lidos = leitor.Boleto().ListadeBoletos();
            EXPECT_EQ(lidos.Count(), TitulosDistintos(linhas, a.C240));
            const bool repetido = TitulosDistintos(linhas, a.C240)
                                  < std::count_if(linhas.begin() + 1, linhas.end() - 1,
                                                  [&](const QString& l) { return Titulo(l, a.C240); });
            EXPECT_EQ(!leitor.Boleto().AvisosRetorno.isEmpty(), repetido);
        }
    }
}


// A title confirmed and then paid in one file is two occurrences, both read;
// the payment sent twice is one, read once and told of.
TEST(TKitCnabRetornoAmostrasTest, TheSameOccurrenceOfATitleTwiceIsReadOnce) {
    QFile f(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/retorno_cnab/237_400_f94aa6c6"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList bom = LinhasCnab(f.readAll());
    ASSERT_EQ(bom.size(), 3);
    QString entrada = bom[1];
    EscreverCnab(entrada, 109, QStringLiteral("02"));
    Leitor leitor;
    ASSERT_EQ(leitor.Ler(NumerarRetorno400({bom[0], entrada, bom[1], bom[1], bom[2]})), std::nullopt);
    const TListadeBoletos& lidos = leitor.Boleto().ListadeBoletos();
    ASSERT_EQ(lidos.Count(), 2);
    EXPECT_EQ(lidos[0].OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoRegistroConfirmado);
    EXPECT_EQ(lidos[1].OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
    ASSERT_EQ(leitor.Boleto().AvisosRetorno.size(), 1);
    EXPECT_TRUE(leitor.Boleto().AvisosRetorno[0].contains(lidos[1].NossoNumero().trimmed()))
        << leitor.Boleto().AvisosRetorno[0].toStdString();

    // The next file starts with no warning of this one.
    ASSERT_EQ(leitor.Ler(bom), std::nullopt);
    EXPECT_TRUE(leitor.Boleto().AvisosRetorno.isEmpty());
}

// Banrisul's batch trailer keeps the batch's titles and value in one count
// (24) and one sum (30); where it fills them, they are compared.
TEST(TKitCnabRetornoAmostrasTest, BanrisulBatchTrailerTotalsAreCompared) {
    QFile f(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/retorno_cnab/041_240_e493ddf0"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList bom = LinhasCnab(f.readAll());
    ASSERT_EQ(bom.size(), 6);   // one title: segments T and U
    const int trailer = 4;      // the batch trailer, line 5
    EscreverCnab(bom[trailer], 24, QStringLiteral("00000100") + bom[2].mid(81, 15));
    Leitor leitor;
    ASSERT_EQ(leitor.Ler(bom), std::nullopt);

    QStringList outroValor = bom;
    EscreverCnab(outroValor[trailer], 45, QStringLiteral("99"));
    QStringList umAMais = bom;
    EscreverCnab(umAMais[trailer], 24, QStringLiteral("000002"));
    const std::pair<QStringList, int> casos[] = {{umAMais, 24}, {outroValor, 30}};
    for (const auto& [linhas, coluna] : casos) {
        const std::optional<QString> recusa = leitor.Ler(linhas);
        ASSERT_NE(recusa, std::nullopt);
        EXPECT_TRUE(recusa->startsWith(QStringLiteral("Linha 5, coluna %1 ").arg(coluna))) << recusa->toStdString();
    }
}

}  // namespace retornoamostras

namespace retornoamostras {

QStringList Amostra(const char* Nome) {
    QFile f(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/retorno_cnab/") + QLatin1String(Nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Nome;
    return LinhasCnab(f.readAll());
}

// Sicredi's PIX record (8) completes the title just before it; a title whose
// type byte reads 8 is no complement: read as one, its payment vanished and
// its neighbour's PIX was overwritten.
TEST(TKitCnabRetornoAmostrasTest, ASicrediPixRecordCompletesOnlyTheTitleJustBeforeIt) {
    const QStringList dois = Amostra("748_400_39969bb1");   // header, two titles, trailer
    const QStringList comPix = Amostra("748_400_defbcb14");  // header, a title and its PIX, trailer
    ASSERT_EQ(dois.size(), 4);
    ASSERT_EQ(comPix.size(), 4);
    ASSERT_TRUE(comPix[2].startsWith(u'8'));
    Leitor leitor;
    ASSERT_EQ(leitor.Ler(dois), std::nullopt);
    EXPECT_EQ(leitor.Boleto().ListadeBoletos().Count(), 2);
    ASSERT_EQ(leitor.Ler(comPix), std::nullopt);
    ASSERT_EQ(leitor.Boleto().ListadeBoletos().Count(), 1);
    EXPECT_FALSE(leitor.Boleto().ListadeBoletos()[0].QrCode().EMV.trimmed().isEmpty());

    QStringList segundoComoPix = dois;
    EscreverCnab(segundoComoPix[2], 1, QStringLiteral("8"));
    const struct {
        const char* Caso;
        QStringList Linhas;
        const char* Onde;
    } casos[] = {
        {"the second title typed 8", segundoComoPix, "Linha 3, coluna 135 "},
        {"the PIX record twice", NumerarRetorno400({comPix[0], comPix[1], comPix[2], comPix[2], comPix[3]}),
         "Linha 4, coluna 1 "},
        {"a PIX record before any title", NumerarRetorno400({dois[0], comPix[2], dois[1], dois[2], dois[3]}),
         "Linha 2, coluna 1 "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const std::optional<QString> recusa = leitor.Ler(c.Linhas);
        ASSERT_NE(recusa, std::nullopt);
        EXPECT_TRUE(recusa->startsWith(QLatin1String(c.Onde))) << recusa->toStdString();
    }
}

// A trailer that names its bank (9201 and the bank's code) names the header's:
// a header edited to another bank is refused at the trailer.
TEST(TKitCnabRetornoAmostrasTest, ACnab400TrailerNamesTheHeadersBank) {
    QStringList linhas = Amostra("237_400_f94aa6c6");
    ASSERT_EQ(linhas.size(), 3);
    EscreverCnab(linhas[2], 1, QStringLiteral("9201237"));
    Leitor leitor;
    ASSERT_EQ(leitor.Ler(linhas), std::nullopt);
    EXPECT_EQ(leitor.Boleto().ListadeBoletos().Count(), 1);
    // Read by each bank's reader the header names.
    for (const char* banco : {"341", "001", "104", "748", "033"}) {
        SCOPED_TRACE(banco);
        QStringList outro = linhas;
        EscreverCnab(outro[0], 77, QLatin1String(banco));
        const std::optional<QString> recusa = leitor.Ler(outro);
        ASSERT_NE(recusa, std::nullopt);
        EXPECT_TRUE(recusa->contains(QStringLiteral("o trailer é do banco \"237\""))) << recusa->toStdString();
    }
}

}  // namespace retornoamostras
