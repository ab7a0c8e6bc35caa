#include "repCadEmpresa.h"

#include <uUtilidadesImpressao.h>

#include <cstring>
#include <memory>

TrepCadEmpresas::TrepCadEmpresas() {
    SetTitulo(QStringLiteral("FICHA DA EMPRESA"));
    qryDados.SQL().SetText(QStringLiteral("select * from CADEMP"));
    CriarComponentes();
}

void TrepCadEmpresas::CriarComponentes() {
    const qreal largura = Page.WidthPx();
    DetailBand1 = AddBand(rbDetail, 200, QStringLiteral("DetailBand1"));
    TQRShape* faixa = DetailBand1->AddShape(qrsRectangle, 0, 0, largura, 18);
    faixa->Brush = QBrush(QColor(0xC0, 0xC0, 0xC0));  // Delphi's clSilver
    TQRLabel* titulo = DetailBand1->AddLabel(QStringLiteral("DADOS CADASTRAIS DA EMPRESA"), 0, 2, largura);
    titulo->Alignment = Qt::AlignHCenter;
    titulo->Font = FonteRelatorio(11, true);
    const struct {
        const char* Rotulo;
        const char* Campo;
        qreal Left, Top, Width;
    } caixas[] = {
        {"CODIGO", "ACODEMP", 0, 24, 70},
        {"RAZAO SOCIAL", "ARAZAOSOCIAL", 74, 24, 380},
        {"NOME FANTASIA", "ANOMEFANTASIA", 458, 24, largura - 458},
        {"CEP", "ACEP", 0, 62, 90},
        {"ENDEREÇO", "AENDERECO", 94, 62, 400},
        {"BAIRRO", "ABAIRRO", 498, 62, largura - 498},
        {"CIDADE", "ACIDADE", 0, 100, 300},
        {"UF", "AUF", 304, 100, 50},
        {"FONE", "AFONE", 358, 100, 150},
        {"CGC", "ACGC", 512, 100, largura - 512},
        {"CGF", "ACGF", 0, 138, 180},
        {"E-MAIL", "AEMAIL", 184, 138, 260},
        {"ENDEREÇO NA WEB", "AENDERECOWEB", 448, 138, largura - 448},
    };
    for (const auto& c : caixas) {
        DetailBand1->AddShape(qrsRectangle, c.Left, c.Top, c.Width, 34);
        TQRLabel* rotulo = DetailBand1->AddLabel(QString::fromUtf8(c.Rotulo), c.Left + 3, c.Top + 2, c.Width - 6);
        rotulo->Font = FonteRelatorio(9, true);
        TQRDBText* valor = DetailBand1->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left + 3, c.Top + 16,
                                                  c.Width - 6);
        valor->Font = FonteRelatorio(11);
        if (std::strcmp(c.Campo, "ACODEMP") == 0) valor->OnPrint = [](TQRCustomLabel&, QString& Texto) {
            // The code printed with the mask "00": two digits.
            bool numero = false;
            const int codigo = Texto.trimmed().toInt(&numero);
            if (numero) Texto = QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0'));
        };
    }
}

void TrepCadEmpresas::Visualizar() {
    auto relatorio = std::make_unique<TrepCadEmpresas>();
    ExibirRelatorio(*relatorio);
}
