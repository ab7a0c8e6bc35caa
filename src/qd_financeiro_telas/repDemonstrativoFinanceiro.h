// Unit repDemonstrativoFinanceiro: the statement frame every financial
// statement prints on: the framed page header with the company, "Data/Hora:",
// the description, the centred title and the note on the amounts; the page
// footer with "Página n de N", the version and the maker's line; detail
// rows shaded light grey on odd lines. A statement gives its rows as a
// vector of its own row type and its columns as functions of a row.
#pragma once

#include <QuickRpt.h>
#include <uDemonstrativoFinanceiro.h>

#include <DBClient.h>

#include <functional>
#include <vector>

// The frame's font, Arial at Pontos points.
QFont FonteDemonstrativo(qreal Pontos, bool Negrito = false);

class TqrCustomDemonstrativoFinanceiro : public TQuickRep {
public:
    // A4, 10 mm margins.
    explicit TqrCustomDemonstrativoFinanceiro(TQROrientation Orientacao = poPortrait);

    // Set before the report is prepared.
    TVariaveisDemonstrativo Variaveis;
    TEmpresaDemonstrativo Empresa;

    // The background of detail line Linha (1 for the first): grey on odd lines.
    static QColor CorDaLinha(int Linha);
    static const QColor CorSombra;

    // Points the report at the station's report printer, keeps the frame's
    // margins and shows the preview modally.
    void Exibir();

    qreal Largura() const { return Page.WidthPx(); }

protected:
    // The number of detail rows; the rows themselves are the descendant's.
    void DefinirQuantidadeLinhas(int Quantidade);
    // The row being printed, from 0.
    int LinhaAtual() const;
    // A column: its heading in the column header and its value in the detail.
    TQRExpr* AdicionarColuna(const QString& Titulo, qreal Left, qreal Width, Qt::Alignment Alinhamento,
                             std::function<QVariant()> Valor);
    // Before each detail row, after its shading: a row's own colours.
    virtual void qrbDetalheBeforePrint(bool& Imprimir) {}

    TQRBand* qrbCabecalho{};
    TQRBand* qrbTitulosColunas{};
    TQRBand* qrbDetalhe{};
    TQRBand* qrbRodape{};
    TQRImage* qriLogotipo{};
    TQRLabel* qrlEmpresa{};
    TQRLabel* qrlEndereco{};
    TQRLabel* qrlFone{};
    TQRLabel* qrlDescricao{};
    TQRLabel* qrlTitulo{};
    TQRLabel* qrlObsValores{};
    TQRLabel* qrlVersao{};
    TQRLabel* qrlCopyright{};
    TQRSysData* qrsPagina{};

private:
    void CriarComponentes();
    void qrCabecalhoBeforePrint();

    TClientDataSet cdsLinhas;
};

// The frame over rows of type TLinha.
template <class TLinha>
class TqrDemonstrativoFinanceiro : public TqrCustomDemonstrativoFinanceiro {
public:
    using TqrCustomDemonstrativoFinanceiro::TqrCustomDemonstrativoFinanceiro;

    void DefinirLinhas(std::vector<TLinha> Linhas) {
        FLinhas = std::move(Linhas);
        DefinirQuantidadeLinhas(int(FLinhas.size()));
    }
    const std::vector<TLinha>& Linhas() const { return FLinhas; }
    const TLinha& Atual() const { return FLinhas.at(size_t(LinhaAtual())); }

protected:
    TQRExpr* Coluna(const QString& Titulo, qreal Left, qreal Width, Qt::Alignment Alinhamento,
                    std::function<QVariant(const TLinha&)> Valor) {
        return AdicionarColuna(Titulo, Left, Width, Alinhamento, [this, Valor] { return Valor(Atual()); });
    }
    // An amount in the frame's format, right-aligned.
    TQRExpr* ColunaValor(const QString& Titulo, qreal Left, qreal Width, std::function<Currency(const TLinha&)> Valor) {
        return Coluna(Titulo, Left, Width, Qt::AlignRight,
                      [Valor](const TLinha& L) { return QVariant(FormatarValorDemonstrativo(Valor(L))); });
    }

private:
    std::vector<TLinha> FLinhas;
};
