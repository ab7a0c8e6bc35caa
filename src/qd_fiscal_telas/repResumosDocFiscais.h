// Unit repResumosDocFiscais: the summaries of the fiscal documents of a
// period: by CFOP (entries and exits, ICMS and IPI), by CFOP and state (from
// the document lines), by state, and by note type with its shares and Pareto
// chart. Each opens from its action through the period dialog and shows one
// modal preview; the statements are uResumosDocFiscais'.
#pragma once

#include <repCustomListagemPeriodo.h>
#include <repCustomResumo.h>
#include <repGenHeader.h>
#include <uResumosDocFiscais.h>

#include <Currency.h>

#include <array>

// The period line under the header and the binding of the report's
// statement; the descendants lay out their bands and sums.
class TqrCustomResumoDocFiscal : public TqrGenHeader {
public:
    TqrCustomResumoDocFiscal();

    QVariant DataIni, DataFin;  // TDateTime
    // On the station's report printer, in a modal preview.
    void Exibir();

protected:
    virtual uResumosDocFiscais::TConsulta Consulta() const = 0;
    // Every generation of the report (preview, print) starts from zero.
    virtual void Zerar() = 0;
    void qrGenericoBeforePrint(bool& PrintReport) override;

    // A cell whose text Texto gives as the band prints.
    TQRLabel* Celula(TQRBand& Banda, qreal Left, qreal Top, qreal Width, std::function<QString()> Texto,
                     bool Direita = true, bool Negrito = false);
    TQRLabel* Titulo(TQRBand& Banda, const char* Texto, qreal Left, qreal Top, qreal Width, bool Direita = true);
    ::Currency Valor(const char* Campo) const;
    QString Texto(const char* Campo) const;

    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRBand* qrbSummary{};
};

template <class T>
void ExecutarResumoDocFiscal(IPeriodoPtr Periodo) {
    T rel;
    rel.DataIni = Periodo ? Periodo->GetDataInicial() : QVariant();
    rel.DataFin = Periodo ? Periodo->GetDataFinal() : QVariant();
    rel.Exibir();
}

class TqrResumoDocFiscPorCFOP : public TqrCustomResumoDocFiscal {
public:
    TqrResumoDocFiscPorCFOP();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    // The sums of the last generation: accounting value, then ICMS (base,
    // tax, exempt, other, ST) and IPI (base, tax, exempt, other), of the
    // entries [0] and the exits [1].
    std::array<::Currency, 2> Contabil() const { return FContabil; }
    std::array<std::array<::Currency, 5>, 2> Icms() const { return FIcms; }
    std::array<std::array<::Currency, 4>, 2> Ipi() const { return FIpi; }

protected:
    uResumosDocFiscais::TConsulta Consulta() const override;
    void Zerar() override;

private:
    void Acumular();

    QString FUltimoCFOP, FUltimaDescricao;
    ::Currency FOpContabil;
    std::array<::Currency, 5> FOpIcms{};
    std::array<::Currency, 4> FOpIpi{};
    std::array<::Currency, 2> FContabil{};
    std::array<std::array<::Currency, 5>, 2> FIcms{};
    std::array<std::array<::Currency, 4>, 2> FIpi{};
};

class TqrResumoDocFiscPorCFOPUF : public TqrCustomResumoDocFiscal {
public:
    TqrResumoDocFiscPorCFOPUF();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uResumosDocFiscais::TConsulta Consulta() const override;
    void Zerar() override;

private:
    // Accounting value, base, tax, exempt, other.
    using TSomas = std::array<::Currency, 5>;
    TSomas FCFOP{}, FGeral{};
    std::array<TSomas, 2> FPorTipo{};
};

class TqrResumoDocFiscPorUF : public TqrCustomResumoDocFiscal {
public:
    TqrResumoDocFiscPorUF();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uResumosDocFiscais::TConsulta Consulta() const override;
    void Zerar() override;

private:
    QString FUltimaUF, FUltimoNome;
    // Accounting value, base, tax, other, exempt; entries [0], exits [1].
    std::array<std::array<::Currency, 5>, 2> FPorTipo{};
};

class TqrResumoDocFiscaisPorTipo : public TqrCustomResumo {
public:
    TqrResumoDocFiscaisPorTipo();

    QString ObterSQLTotal() const override;
    QString ObterSQLDados() const override;
    void Executar(IPeriodoPtr Periodo, const QVariant& Filtros) override;
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros);

protected:
    void AtribuirParametros(TParams& Params) override;
};

// "RESUMO DE DOCUMENTOS FISCAIS POR ALÍQUOTA E CST (PIS/COFINS)": the PIS and
// COFINS bases and values of the period's regular document lines by PIS CST
// and rates, with their totals.
class TqrResumoPisCofinsPorCST : public TqrCustomListagemPeriodo {
public:
    TqrResumoPisCofinsPorCST();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    // PIS base, PIS, COFINS base, COFINS.
    std::array<::Currency, 4> FTotais{};
};

// "DOCUMENTOS FISCAIS DE SAÍDA/ENTRADA POR CST/CFOP": the document lines of
// the period by situation code, CST, CFOP and ICMS rate, optionally under
// their day, with the day's and the grand totals and the codes' legend.
class TqrDocFiscPorCSTCFOP : public TqrCustomListagemPeriodo {
public:
    TqrDocFiscPorCSTCFOP();
    // Parametros: [group by day, model or Null, CFOP or Null, direction].
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    uResumosDocFiscais::TFiltrosCSTCFOP Filtros;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    using TSomas = std::array<::Currency, 8>;
    TSomas FDia{}, FGeral{};
    TQRGroup* FGrupoData{};
    std::vector<TQRPrintable*> FMoveis;  // what moves left without the day column
    std::vector<qreal> FLefts;
};
