// Unit repAuditoria: the audit of one product's stock in one company over a
// period, sector by sector: every movement with its quantity in, out and the
// balance after it, the totals, the stock to be expected at the end and, when
// the period reaches today, its comparison with the stock recorded now.
#pragma once

#include <repGenHeader.h>

#include <QString>
#include <QVariant>

class TqrAuditoria : public TqrGenHeader {
public:
    TqrAuditoria();

    // Since the product's first movement, up to today, previewed.
    static void ImprimirDesdeImplantacao(const QString& CodProduto, const QString& CodEmpresa);
    // Refuses (uAppCore::EValidationError) an empty start date, company code
    // or product code, in this order; then Imprimir.
    static void ImprimirComValidacao(const QVariant& DataIni, const QVariant& DataFin, const QString& CodProduto,
                                     const QString& CodEmpresa, bool DesdeImplantacao, bool Visualizar);
    // DataIni Null or DesdeImplantacao: from the product's first movement;
    // DataFin Null: up to the end of today. Previews or prints at once.
    static void Imprimir(const QVariant& DataIni, const QVariant& DataFin, const QString& CodProduto,
                         const QString& CodEmpresa, bool DesdeImplantacao, bool Visualizar);

    // The statement, its parameters, the period line and the comparison
    // band for the period from Inicio to the end of day Fim.
    void Definir(const QString& CodProduto, const QString& CodEmpresa, TDateTime Inicio, TDateTime Fim);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

    TQRBand* qrbProduto{};  // under the page header
    TQRLabel* qrlPeriodo{};
    TQRGroup* qrgSetor{};
    TQRBand* qrbDetail{};
    TQRBand* qrbRodapeSetor{};
    TQRBand* qrbComparacao{};  // the footer's child

private:
    void CriarComponentes();
    void CriarCabecalhoSetor();
    void CriarDetalhe();
    void CriarRodapes();

    // The sector being printed: its start, its sums, and the stock columns
    // and unit of its last row (a footer prints when the next sector's row
    // is already current).
    QVariant FSetor;
    double FQuantIni = 0, FEntradas = 0, FSaidas = 0;
    double FAtual = 0, FReservado = 0, FBloqueado = 0;
    QString FUnidade;
};
