// The grid's paint of a page of rows, the part of a query screen's first rows
// no query is in: a TDBGrid of 15 columns (texts, money, dates, numbers, one
// text too long for its column) over 100 rows (--rows) in a client dataset,
// every fifth row coloured and bold as the screens' OnGetCellStyle rules do,
// the first row current and selected, shown at a working size. Each round
// paints the grid's viewport --paints times (default 20) into an image.
// Side A: the grid painting its plain cells itself; side B: every cell
// through the style (QStyledItemDelegate), as before. Both sides' last image
// is digested, so the figure stands only when they paint the same pixels.
// Target: the grid's own paint at least 2x faster than the style's.
#include <DBClient.h>
#include <DBGrids.h>

#include "Comparacao.h"

#include <QApplication>
#include <QByteArray>
#include <QImage>

#include <cstdio>
#include <iterator>

namespace bench_pintura_grade_impl {

struct TColunaBench {
    const char* Campo;
    TFieldType Tipo;
    int Tamanho;
    int Largura;
};

const TColunaBench Colunas[] = {
    {"CODIGO", ftInteger, 0, 60},     {"NOME", ftString, 60, 200},    {"FANTASIA", ftString, 40, 140},
    {"CIDADE", ftString, 30, 110},    {"UF", ftString, 2, 30},        {"EMISSAO", ftDate, 0, 80},
    {"VENCIMENTO", ftDate, 0, 80},    {"VALOR", ftBCD, 2, 95},        {"DESCONTO", ftBCD, 2, 85},
    {"TOTAL", ftBCD, 2, 95},          {"PARCELA", ftInteger, 0, 50},  {"SITUACAO", ftString, 12, 80},
    {"VENDEDOR", ftString, 30, 110},  {"DOCUMENTO", ftString, 20, 90}, {"OBS", ftString, 40, 120},
};

void Povoar(TClientDataSet& Dados, int Linhas) {
    for (const TColunaBench& c : Colunas)
        Dados.FieldDefs().Add(QString::fromLatin1(c.Campo), c.Tipo, c.Tamanho);
    Dados.CreateDataSet();
    for (const char* dinheiro : {"VALOR", "DESCONTO", "TOTAL"})
        Dados.FieldByName(QString::fromLatin1(dinheiro)).SetCurrency(true);
    const auto campo = [&](const char* Nome) -> TField& { return Dados.FieldByName(QString::fromLatin1(Nome)); };
    for (int i = 1; i <= Linhas; ++i) {
        Dados.Append();
        campo("CODIGO").SetAsInteger(i);
        campo("NOME").SetAsString(i % 7 ? QStringLiteral("CLIENTE %1 LTDA").arg(i)
                                        : QStringLiteral("COMERCIO DE FERRAGENS E PARAFUSOS DO INTERIOR %1 LTDA").arg(i));
        campo("FANTASIA").SetAsString(QStringLiteral("LOJA %1").arg(i));
        campo("CIDADE").SetAsString(QStringLiteral("CIDADE %1").arg(i % 30));
        campo("UF").SetAsString(i % 2 ? QStringLiteral("SP") : QStringLiteral("MG"));
        campo("EMISSAO").SetAsString(QStringLiteral("%1/11/2026").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        campo("VENCIMENTO").SetAsString(QStringLiteral("%1/12/2026").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        campo("VALOR").SetAsString(QStringLiteral("%1,%2").arg(100 + i * 37).arg(i % 100, 2, 10, QLatin1Char('0')));
        if (i % 3) campo("DESCONTO").SetAsString(QStringLiteral("%1,50").arg(i % 40));
        campo("TOTAL").SetAsString(QStringLiteral("%1,%2").arg(90 + i * 37).arg(i % 100, 2, 10, QLatin1Char('0')));
        campo("PARCELA").SetAsInteger(1 + i % 6);
        campo("SITUACAO").SetAsString(i % 5 ? QStringLiteral("ABERTO") : QStringLiteral("VENCIDO"));
        campo("VENDEDOR").SetAsString(QStringLiteral("VENDEDOR %1").arg(i % 20));
        campo("DOCUMENTO").SetAsString(QStringLiteral("NF %1/1").arg(1000 + i));
        Dados.Post();
    }
    Dados.First();
}

}  // namespace bench_pintura_grade_impl

int main(int argc, char** argv) {
    using namespace bench_pintura_grade_impl;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int linhas = int(Comparacao::Argumento(args, "--rows", 100));
    const int pinturas = int(Comparacao::Argumento(args, "--paints", 20));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 7));

    TClientDataSet dados;
    Povoar(dados, linhas);
    TDataSource fonte;
    fonte.SetDataSet(&dados);
    TDBGrid grade(nullptr, QStringLiteral("dbgBench"));
    grade.SetDataSource(&fonte);
    {
        const TColumnsUpdate umaVez(grade.Columns());
        for (const TColunaBench& c : Colunas) grade.Columns().Add(QString::fromLatin1(c.Campo)).SetWidth(c.Largura);
    }
    grade.SetOptions(grade.Options() | dgRowSelect);
    grade.OnGetCellStyle = [&](int, TColumn&, TCellStyle& Estilo) {
        if (dados.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("VENCIDO")) {
            Estilo.Foreground = Qt::red;
            Estilo.Background = QColor(255, 240, 240);
            Estilo.Bold = true;
        }
    };
    grade.resize(1200, 700);
    grade.show();
    QApplication::processEvents();
    const QSize tamanho = grade.viewport()->size();
    std::printf("grid: %d rows, %d columns, viewport %dx%d, %d paints a round\n\n", linhas, int(std::size(Colunas)),
                tamanho.width(), tamanho.height(), pinturas);

    const auto lado = [&](bool Direta) {
        return Comparacao::LadoCronometrado(Direta ? "grid" : "style", [&, Direta] {
            grade.SetPinturaDireta(Direta);
            QImage imagem(tamanho, QImage::Format_ARGB32_Premultiplied);
            for (int i = 0; i < pinturas; ++i) {
                imagem.fill(Qt::white);
                grade.viewport()->render(&imagem);
            }
            return QByteArray(reinterpret_cast<const char*>(imagem.constBits()), qsizetype(imagem.sizeInBytes()));
        });
    };
    const bool ok = Comparacao::Comparar("the grid's paint: plain cells painted by the grid against the style",
                                         lado(true), lado(false), rodadas,
                                         "target >= 2: the grid's own paint at least twice as fast");
    return ok ? 0 : 1;
}
