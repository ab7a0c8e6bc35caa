// The fiscal books opened from their hub actions on the demo database: the
// note listings of the period, the ICMS and IPI registers and the
// numbering-gap report; each total printed is the one a plain query written
// here gives over company '1' in the period.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <fmDlgCustomParamRelNotasFiscaisNoPeriodo.h>

#include <QRadioButton>

namespace tst_uTelasLivrosFiscais_impl {

class TLivrosFiscaisDemoTest : public TRelatoriosDemoTest {
protected:
    QdTeste::TCaixasRoteirizadas Caixas;
};

// The accounting value of the company's regular notes of the period in one
// direction: %1 the CFOP side (a note without CFOP by the direction it was
// entered with, none under a list of CFOPs), %2 the models, %3 more
// conditions.
QString Notas(const char* Cfop, const char* Modelos, const char* Mais = "") {
    return QStringLiteral(
               "select cast(coalesce(sum(n.valor_contabil), 0) as double precision) from notas n where "
               "n.acodempresa = '1' and n.dvenda between :i and :f and (n.cfop %1 or n.cfop is null and n.tipo = "
               "'%4') and n.astatus in ('E','T') and n.modelo in (%2) %3")
        .arg(QLatin1String(Cfop), QLatin1String(Modelos), QLatin1String(Mais),
             QLatin1String(*Cfop == '>' ? "S" : *Cfop == '<' ? "E" : "-"));
}

// One of a register's sums over the items of the company's regular notes,
// whatever their CFOP, registered or not, but with one (%1 the summed
// expression, %2 the block's notes); never an exit of the SPED file's C100
// kinds or a CF-e booked late, whose tax is paid apart.
QString Registro(const char* Soma, const char* Bloco) {
    return QStringLiteral(
               "select cast(coalesce(sum(%1), 0) as double precision) from notas n join notas_items ni on "
               "(ni.nota_id = n.id) where n.acodempresa = '1' and n.astatus in ('E','T') and ni.astatus = 'E' and "
               "ni.cfop is not null and ni.cfop <> '' and not (n.tipo = 'S' and n.astatus = 'T' and n.modelo in "
               "('01','1B','04','55','65','59')) and %2")
        .arg(QLatin1String(Soma), QLatin1String(Bloco));
}

constexpr const char* Saidas = "n.tipo = 'S' and n.modelo > '00' and n.modelo < '78' and n.dvenda between :i and :f";

// A register's sum over the exits' items (Linhas, one of Registro's), over
// the sales totals (%1 the summed expression of each) of the printer's Z
// reductions of the period whose company's coupons carry no line: those the
// register tells by the reduction; and over the CF-e saved without lines (%3
// the summed amount of each), told by their own totals.
QString ComReducoes(const QString& Linhas, const char* Soma, const char* CFe) {
    return QStringLiteral(
               "select cast((%1) + (select coalesce(sum(%2), 0) from ecf_rz_det d join ecf_rz z on (z.id = d.rz_id) "
               "where z.dt_mov between :i and :f and (d.cod_totalizador like '__T____' or d.cod_totalizador in "
               "('F1','I1','N1')) and z.id in (select n.rz_id from notas n where n.acodempresa = '1' and n.astatus "
               "in ('E','T')) and not exists (select 1 from notas n join notas_items ni on (ni.nota_id = n.id) where "
               "n.rz_id = z.id and n.astatus in ('E','T') and ni.astatus = 'E')) + (select coalesce(sum(%3), 0) "
               "from notas n where n.acodempresa = '1' and n.tipo = 'S' and n.modelo = '59' and n.astatus = "
               "'E' and n.dvenda between :i and :f and coalesce(n.cfop, '') <> '' and not exists (select 1 "
               "from notas_items ni where ni.nota_id = n.id and ni.astatus = 'E')) as double precision) from "
               "rdb$database")
        .arg(Linhas, QLatin1String(Soma), QLatin1String(CFe));
}

}  // namespace tst_uTelasLivrosFiscais_impl

using namespace tst_uTelasLivrosFiscais_impl;

TEST_F(TLivrosFiscaisDemoTest, EachBookPrintsThePlainQueryTotals) {
    const TCasoHub casos[] = {
        {"actRelNotasFiscaisSaiNoPeriodo", "notas_saida", {}, false,
         {{QStringLiteral("TOTAL:\\s+%1"),
           Notas("> '400'", "'01','1B','02','55','65','37','59'", "and coalesce(n.especie, '') <> 'R'")}},
         "SAIDA - Por Data de Emiss"},
        {"actRelNotasFiscaisSaiNoPeriodo", "notas_saida_cfops",
         [](TForm& f) {
             dynamic_cast<TfrmDlgCustomParamRelNotasFiscaisNoPeriodo&>(f).edtCFOPs->SetText(
                 QStringLiteral("5102,6102"));
         },
         false,
         {{QStringLiteral("TOTAL:\\s+%1"),
           Notas("in ('5102','6102')", "'01','1B','02','55','65','37','59'", "and coalesce(n.especie, '') <> 'R'")}},
         "SAIDA - Por Data de Emiss"},
        {"actRelNotasFiscaisEntNoPeriodo", "notas_entrada", {}, false,
         {{QStringLiteral("TOTAL:\\s+%1"), Notas("< '400'", "'01','1B','02','55','65','37','59'")}},
         "ENTRADA - Por Data de Emiss"},
        {"actRelNotasFiscaisEntNoPeriodo", "notas_entrada_sintetico",
         [](TForm& f) {
             dynamic_cast<TfrmDlgCustomParamRelNotasFiscaisNoPeriodo&>(f).rgpTipoRel_AS[1]->setChecked(true);
         },
         false, {{QStringLiteral("TOTAL:\\s+%1"), Notas("< '400'", "'01','1B','02','55','65','37','59'")}},
         "ENTRADA - Por Data de Emiss"},
        {"actRelApuracaoICMS", "apuracao_icms", {}, false,
         {{QStringLiteral("Total\\s+%1"), ComReducoes(Registro("ni.vr_liq", Saidas), "d.vr_acumulado", "n.valor_contabil")},
          {QStringLiteral("Total\\s+[\\d.,]+\\s+[\\d.,]+\\s+%1"),
           ComReducoes(
               Registro("iif(substring(ni.cst from 2 for 2) in ('00','10','20','51','70','90'), ni.vr_icms, 0)",
                        Saidas),
               "iif(d.cod_totalizador like '__T____', round(d.vr_acumulado * cast(substring(d.cod_totalizador from "
               "4 for 4) as numeric(9,2)) / 10000, 2), 0)",
               "n.vr_icms_normal")}},
         "NF 5/7 CANCELADA"},
        {"actRelApuracaoIPI", "apuracao_ipi", {}, false,
         {{QStringLiteral("Total\\s+%1"), Registro("ni.vr_liq", Saidas)},
          {QStringLiteral("Total\\s+[\\d.,]+\\s+[\\d.,]+\\s+%1"),
           Registro("iif(ni.cst_ipi in ('00','01','50','51','90'), coalesce(ni.vr_ipi, 0) + "
                    "coalesce(ni.nvaloripi, 0), 0)",
                    Saidas)}},
         "IPI - Valores Fiscais"},
        {"actRelDocFiscEmitNoPeriodo", "documentos_emitidos", {}, false,
         {{QStringLiteral("TOTAL GERAL\\s+%1"),
           // A note entered without its kind is listed too: only packing slips stay out.
           QStringLiteral("select cast(coalesce(sum(n.valor_contabil), 0) as double precision) from notas n where "
                          "n.acodempresa = '1' and n.emitida = 'T' and coalesce(n.especie, '') <> 'R' and n.astatus "
                          "in ('E','T') and n.dvenda between :i and :f")}},
         "DOCUMENTOS FISCAIS EMITIDOS"},
        {"actRelCuponsEmitPeriodo", "cupons_emitidos", {}, false,
         {{QStringLiteral("TOTAL GERAL\\s+%1"),
           QStringLiteral("select cast(coalesce(sum(n.valor_contabil), 0) as double precision) from notas n where "
                          "n.acodempresa = '1' and n.emitida = 'T' and n.modelo = '37' and n.astatus in ('E','T') "
                          "and n.dvenda between :i and :f")}},
         "CUPONS FISCAIS EMITIDOS"},
        {"actRelQuebraSequencia", "quebra_sequencia", {}, false, {}, "INUTILIZADA"},
    };
    for (const TCasoHub& c : casos) {
        Conferir(c);
        for (const auto& caixa : Caixas.Caixas()) ADD_FAILURE() << caixa.Texto.toStdString();
        Caixas.Limpar();
    }
    // Series 7: 3 and 4 voided, 6 never used; the branch's own numbers fill nothing of ours.
    for (const char* linha : {"NFe\\s+7\\s+-\\s+3-4\\s+INUTILIZADA", "NFe\\s+7\\s+-\\s+6\\s"})
        EXPECT_TRUE(Textos.value(0).contains(QRegularExpression(QLatin1String(linha)))) << linha;
}
