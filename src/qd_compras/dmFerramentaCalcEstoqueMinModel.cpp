#include "dmFerramentaCalcEstoqueMinModel.h"

#include "dmFerramentaCalcSugestaoCompraModel.h"
#include "uCompras.h"

#include <Resolver.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <uAppCore.h>

#include <cmath>

namespace dmFerramentaCalcEstoqueMinModel_impl {

using uCompras::Tx;


QString Campo(const char* Nome) { return QString::fromLatin1(Nome); }

}  // namespace dmFerramentaCalcEstoqueMinModel_impl

using namespace dmFerramentaCalcEstoqueMinModel_impl;

TFerramentaCalcEstoqueMinModel::TFerramentaCalcEstoqueMinModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("FerramentaCalcEstoqueMinModel"));
    trsTransaction.setObjectName(QStringLiteral("trsTransaction"));
    trsTransaction.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait"));
    trsTransaction.SetDefaultAction(TARollback);
    qryDados.setObjectName(QStringLiteral("qryDados"));
    if (Connection) {
        trsTransaction.SetDefaultDatabase(&Connection->GetDatabase());
        qryDados.SetDatabase(&Connection->GetDatabase());
    }
    qryDados.SetTransaction(&trsTransaction);
    qryDados.BeforeOpen = [this](TDataSet&) {
        PreencherQtdeProdutos({qryDados.Database(), qryDados.Transaction()}, FPeriodo);
    };
    dspDados.setObjectName(QStringLiteral("dspDados"));
    dspDados.SetUpdateMode(upWhereKeyOnly);
    // Only the minimum is written, in the current company's row of the
    // product (its code alone names the product in every company).
    dspDados.BeforeUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& D, TUpdateKind Tipo, bool& Aplicado) {
        Aplicado = true;
        if (Tipo != ukModify) return;
        const int linhas = uCompras::Executar(
            {qryDados.Database(), &trsTransaction},
            QStringLiteral("update produtos set nestoquemin = :minimo where acodempresa = :empresa and "
                           "acodproduto = :produto"),
            {{"minimo", uCompras::ValorDelta(D, "NESTOQUEMIN")},
             {"empresa", D.FieldByName(QStringLiteral("ACODEMPRESA")).OldValue()},
             {"produto", D.FieldByName(QStringLiteral("ACODPRODUTO")).OldValue()}});
        if (linhas == 0) DatabaseError(QStringLiteral("Record not found or changed by another user"));
    };
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&dspDados);
    cdsDados.AddField(QStringLiteral("nQtdeMedia"), ftFloat, 0, fkCalculated);
    cdsDados.AddField(QStringLiteral("nQtdeSugerida"), ftFloat, 0, fkCalculated);
    cdsDados.OnCalcFields = [this](TDataSet& D) { cdsDadosCalcFields(D); };
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    LimparParametros();
}

TFerramentaCalcEstoqueMinModel::~TFerramentaCalcEstoqueMinModel() {
    cdsDados.Close();
}

void TFerramentaCalcEstoqueMinModel::LimparParametros() {
    FFiltroProdutos.clear();
    FDiasPeriodo = 0;
    FPeriodo.reset();
}

void TFerramentaCalcEstoqueMinModel::MontarSQL() {
    const int setor = Config && Config->GetPermiteEmissaoRomaneio() ? 1001 : 1;
    QString sql = QStringLiteral("select cast(b.qtde as double precision) qtde, a.* from (select first %1 distinct ")
                      .arg(MaximoRegistros) +
                  CamposProdutoFerramentas() +
                  QStringLiteral(", coalesce(e.nestoqatual, 0) nestoqatual_disp_vendas, p.acodempresa "
                                 "from produtos p "
                                 "  inner join produtos_estoque e on (p.acodproduto = e.acodproduto "
                                 "and e.acodempresa = p.acodempresa and e.setor_id = %1) ")
                      .arg(setor) +
                  JuncoesProdutoFerramentas() +
                  QStringLiteral(" where p.tipoproduto not in ('2','3') and p.acodempresa = :empresa");
    if (!FFiltroProdutos.trimmed().isEmpty()) sql += QStringLiteral(" and ") + FFiltroProdutos;
    sql += QStringLiteral(") a left join tbl_tmp_qtde_prod b on (a.acodproduto = b.acodproduto) order by a.adescricao");
    qryDados.SQL().SetText(sql);
    cdsDados.Params().Clear();
    cdsDados.Params().CreateParam(ftString, QStringLiteral("empresa")).SetAsString(uCompras::CodigoEmpresa());
}

bool TFerramentaCalcEstoqueMinModel::Pesquisar() {
    if (!FPeriodo || FPeriodo->GetDataInicial().isNull() || FPeriodo->GetDataFinal().isNull())
        throw uAppCore::EValidationError(Tx("Informe um período válido e tente novamente"));
    if (trsTransaction.InTransaction()) trsTransaction.Rollback();
    trsTransaction.StartTransaction();
    try {
        MontarSQL();
        cdsDados.Close();
        cdsDados.Open();
        trsTransaction.Commit();
    } catch (...) {
        if (trsTransaction.InTransaction()) trsTransaction.Rollback();
        throw;
    }
    return !cdsDados.IsEmpty();
}

void TFerramentaCalcEstoqueMinModel::cdsDadosAfterOpen(TDataSet& D) {
    D.FieldByName(QStringLiteral("ACODEMPRESA")).SetVisible(false);
    for (const auto& [campo, rotulo] :
         {std::pair{"ACODPRODUTO", "Código"}, {"QTDE", "Qtde de Saídas"}, {"NESTOQUEMIN", "Mínimo"},
          {"nQtdeSugerida", "Quant. Sugerida"}, {"NESTOQUEMAX", "Máximo"}, {"NPONTORESSUP", "Ponto Ressup."},
          {"NESTOQATUAL", "Disponível"}, {"NESTOQATUAL_DISP_VENDAS", "Disp. Venda"}, {"NPRECOVENDA", "Venda"},
          {"NPRECOCOMPRA", "Compra"}, {"NPRECOCOMPRA_NF", "Compra NF."}, {"FABRICANTE_ID", "Código"},
          {"NOME_FABR", "Nome"}, {"ICODFORN", "Código"}, {"NOME_FORN", "Nome"}, {"MARCA_ID", "Código"},
          {"DESCR_MARCA", "Descrição"}, {"ASUBCLASSE", "Código"}, {"DESC_SUBCLASSE", "Descrição"},
          {"DULTIMACOMPRA", "Última Compra"}, {"DULTIMAVENDA", "Última Venda"},
          {"DULT_ATLZ_PRECO", "Atualização de Preço"}})
        D.FieldByName(Campo(campo)).SetDisplayLabel(QString::fromUtf8(rotulo));
    for (const auto& f : D.Fields())
        if (f->FieldName() != u"NESTOQUEMIN") f->SetReadOnly(true);
    for (const char* c : {"QTDE", "NESTOQUEMIN", "NESTOQUEMAX", "NPONTORESSUP", "NESTOQATUAL", "nQtdeMedia",
                          "nQtdeSugerida", "NESTOQATUAL_DISP_VENDAS"})
        D.FieldByName(Campo(c)).SetDisplayFormat(QStringLiteral("###,###,##0.###"));
    FormatarCamposProduto(D);
}

void TFerramentaCalcEstoqueMinModel::cdsDadosCalcFields(TDataSet& D) {
    TField& media = D.FieldByName(QStringLiteral("nQtdeMedia"));
    TField& sugerida = D.FieldByName(QStringLiteral("nQtdeSugerida"));
    if (FDiasPeriodo < 1) {
        media.SetAsFloat(0);
        sugerida.SetAsFloat(0);
        return;
    }
    const double consumo = TFerramentaCalcSugestaoCompraModel::Arredondar(
        2, D.FieldByName(QStringLiteral("QTDE")).AsFloat() / FDiasPeriodo);
    media.SetAsFloat(consumo);
    // 1e-9: 0.1 × 30 is 3.0000000000000004 in binary, and stays 3.
    sugerida.SetAsFloat(std::ceil(consumo * FDiasEstoqueMin - 1e-9));
}

void TFerramentaCalcEstoqueMinModel::AceitarSugestoes() {
    if (!cdsDados.Active()) return;
    ParaCadaLinha(cdsDados, [this](int Linha, int Total) {
        if (FOnProgresso) FOnProgresso(Format(Tx("Processando... %d/%d"), {Linha, Total}));
        const double sugerida = cdsDados.FieldByName(QStringLiteral("nQtdeSugerida")).AsFloat();
        // An untouched row stays out of the change log, so "Salvar" writes only real changes.
        if (cdsDados.FieldByName(QStringLiteral("NESTOQUEMIN")).AsFloat() == sugerida) return;
        cdsDados.Edit();
        cdsDados.FieldByName(QStringLiteral("NESTOQUEMIN")).SetAsFloat(sugerida);
        cdsDados.Post();
    });
}

void TFerramentaCalcEstoqueMinModel::Salvar() {
    if (cdsDados.State() == dsEdit) cdsDados.Post();
    if (trsTransaction.InTransaction()) trsTransaction.Rollback();
    trsTransaction.StartTransaction();
    try {
        // The first refused row stops the apply and is raised as it came;
        // every change stays pending.
        if (cdsDados.ApplyUpdates(0) > 0) {
            trsTransaction.Rollback();
            if (const std::exception_ptr e = dspDados.FirstApplyError()) std::rethrow_exception(e);
            Abort();
        }
        trsTransaction.Commit();
    } catch (...) {
        if (trsTransaction.InTransaction()) trsTransaction.Rollback();
        throw;
    }
}

void TFerramentaCalcEstoqueMinModel::Reiniciar() {
    LimparParametros();
    cdsSemelhantesResultados.Close();
    cdsDados.Close();
}

void TFerramentaCalcEstoqueMinModel::PrepararSemelhantesResultados() {
    PrepararSemelhantes(cdsSemelhantesResultados, "cdsSemelhantesResultados", uPaineisProduto::TVarianteSemelhantes::Padrao);
}

void TFerramentaCalcEstoqueMinModel::PrepararMediaVendasResultados() {
    PrepararMediaVendas(cdsMediaVendasResultados, "cdsMediaVendasResultados");
}

void TFerramentaCalcEstoqueMinModel::SeguirLinhas() {
    using uPaineisProduto::TPaineisProduto;
    PaineisResultados = std::make_unique<TPaineisProduto>(
        cdsDados, TPaineisProduto::TCampos{"ACODPRODUTO", "ACODPRODUTO", "AUNIDADE"}, &cdsSemelhantesResultados,
        &cdsMediaVendasResultados);
}
