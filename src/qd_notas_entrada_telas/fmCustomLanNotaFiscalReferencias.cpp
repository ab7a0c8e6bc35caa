// The documents a recorded note refers to: NF-e (or NFC-e, CF-e), model-1
// notes, producer's notes, freight bills and coupons, kept in one list and
// seen through one view per kind. A reference that names a stored note is
// linked to it; the save writes them numbered 1, 2, 3 in their order.
#include "fmCustomLanNotaFiscal.h"
#include "DBCampos.h"

#include <fmDlgPesquisaNotas.h>
#include <uReferenciasNota.h>

#include <DBGrids.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uNFe_Util.h>
#include <uQD_Classes.h>

#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmCustomLanNotaFiscalReferencias_impl {

// The searchable column's colour (money green).
const QColor VerdeDinheiroRef(0xC0, 0xDC, 0xC0);


struct TVisao {
    const char* Tipo;
    const char* Titulo;
    const char* Chave;
    std::initializer_list<std::pair<const char*, const char*>> Colunas;  // field, caption
};

const TVisao Visoes[] = {
    {"NFE", "NF-e / NFC-e / CF-e", "CHAVE_ACESSO", {{"CHAVE_ACESSO", "Chave de acesso"}}},
    {"NF",
     "Nota Fiscal 1",
     "DOCUMENTO",
     {{"DOCUMENTO", "No. Documento"}, {"SERIE", "Série"}, {"MODELO", "Modelo"}, {"UF", "UF"}, {"AAMM", "Ano/Mês"},
      {"CNPJ", "CNPJ"}}},
    {"NFP",
     "Nota Fiscal Produtor",
     "DOCUMENTO",
     {{"DOCUMENTO", "No. Documento"}, {"SERIE", "Série"}, {"MODELO", "Modelo"}, {"UF", "UF"}, {"AAMM", "Ano/Mês"},
      {"CNPJ", "CNPJ"}, {"CPF", "CPF"}, {"IE", "Inscr. Estadual"}}},
    {"CTE", "Conhecimento Transporte", "CHAVE_ACESSO", {{"CHAVE_ACESSO", "Chave de acesso"}}},
    {"ECF", "Cupom Fiscal", "NUM_COO", {{"MODELO", "Modelo"}, {"NUM_COO", "No. COO"}, {"NUM_ECF", "No. ECF"}}},
};

}  // namespace fmCustomLanNotaFiscalReferencias_impl

using namespace fmCustomLanNotaFiscalReferencias_impl;

void TfrmCustomLanNotaFiscal::CriarAbasReferencias() {
    auto* layout = new QVBoxLayout(tsNotasRef);
    pgcNotasRef = new QTabWidget(tsNotasRef);
    pgcNotasRef->setObjectName(QStringLiteral("pgcNotasRef"));
    layout->addWidget(pgcNotasRef);
    TDBGrid** grades[] = {&dbgRefNFe, &dbgRefNF, &dbgRefNFP, &dbgRefCTe, &dbgRefECF};
    TDataSource* fontes[] = {&DSRefNFe, &DSRefNF, &DSRefNFP, &DSRefCTe, &DSRefECF};
    const char* nomes[] = {"dbgRefNFe", "dbgRefNF", "dbgRefNFP", "dbgRefCTe", "dbgRefECF"};
    for (int k = 0; k < 5; ++k) {
        const TVisao& v = Visoes[k];
        auto* g = new TDBGrid(pgcNotasRef, QLatin1String(nomes[k]));
        g->SetDataSource(fontes[k]);
        for (const auto& [campo, titulo] : v.Colunas) {
            TColumn& c = g->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo));
            c.SetWidth(QLatin1String(campo) == QLatin1String("CHAVE_ACESSO") ? 340 : 100);
            if (k == 1 && QLatin1String(campo) == QLatin1String("MODELO")) c.SetReadOnly(true);
        }
        const QString chave = QLatin1String(v.Chave);
        g->OnGetCellStyle = [chave](int, TColumn& Coluna, TCellStyle& Estilo) {
            if (Coluna.FieldName().compare(chave, Qt::CaseInsensitive) == 0) Estilo.Background = VerdeDinheiroRef;
        };
        pgcNotasRef->addTab(g, QString::fromUtf8(v.Titulo));
        *grades[k] = g;
    }
    pgcNotasRef->setCurrentWidget(dbgRefNFe);
}

void TfrmCustomLanNotaFiscal::LigarReferencias() {
    TClientDataSet* visoes[] = {&cdsRefNFE, &cdsRefNF, &cdsRefNFP, &cdsRefCTe, &cdsRefECF};
    TDataSource* fontes[] = {&DSRefNFe, &DSRefNF, &DSRefNFP, &DSRefCTe, &DSRefECF};
    cdsNotasRef.OnNewRecord = [this](TDataSet& D) {
        D.FieldByName(QStringLiteral("REF_ID")).SetAsInteger(ProximoRefId++);
    };
    for (int k = 0; k < 5; ++k) {
        TClientDataSet& v = *visoes[k];
        const QString tipo = QLatin1String(Visoes[k].Tipo);
        v.setObjectName(QStringLiteral("cdsRef") + tipo);
        v.CloneCursor(cdsNotasRef, true);
        v.OnFilterRecord = [tipo](TDataSet& D, bool& Aceitar) {
            Aceitar = D.FieldByName(QStringLiteral("TIPO")).AsString().toUpper() == tipo;
        };
        v.SetFiltered(true);
        for (const auto& f : v.Fields()) f->SetRequired(false);
        for (const char* oculta : {"REF_ID", "TIPO", "NOTA_ID_REF", "NOTA_ID"})
            v.FieldByName(QLatin1String(oculta)).SetVisible(false);
        fontes[k]->SetDataSet(&v);
        v.OnNewRecord = [this, tipo](TDataSet& D) {
            D.FieldByName(QStringLiteral("REF_ID")).SetAsInteger(ProximoRefId++);
            D.FieldByName(QStringLiteral("TIPO")).SetAsString(tipo);
            if (tipo == QStringLiteral("NF")) D.FieldByName(QStringLiteral("MODELO")).SetAsString(QStringLiteral("01"));
        };
        if (tipo == QStringLiteral("NFE") || tipo == QStringLiteral("CTE"))
            v.FieldByName(QStringLiteral("CHAVE_ACESSO")).OnValidate = [this](TField& F) { ConferirReferenciaChave(F); };
        QStringList vinculo;
        if (tipo == QStringLiteral("NFE")) vinculo = {QStringLiteral("CHAVE_ACESSO")};
        if (tipo == QStringLiteral("NF")) vinculo = QStringLiteral("DOCUMENTO,SERIE,MODELO,UF,AAMM,CNPJ").split(u',');
        if (tipo == QStringLiteral("ECF")) vinculo = QStringLiteral("NUM_COO,MODELO,NUM_ECF").split(u',');
        for (const QString& nome : vinculo)
            v.FieldByName(nome).OnChange = [this, &v](TField&) { VincularReferencia(v); };
    }
}

void TfrmCustomLanNotaFiscal::ConferirReferenciaChave(TField& Campo) {
    if (CampoEmBranco(Campo)) return;
    const QString chave = Campo.AsString().trimmed();
    static const QRegularExpression formato(QStringLiteral("^[0-9]{6}[A-Z0-9]{12}[0-9]{26}$"));
    if (!formato.match(chave).hasMatch()) throw uAppCore::EValidationError(QString::fromUtf8("Chave de acesso inválida"));
    TChaveAcesso(chave).Validar();
    // Any kind's stored row counts: a key listed under CT-e is refused under NF-e.
    TClientDataSet todas;
    todas.CloneCursor(cdsNotasRef, true);
    for (todas.First(); !todas.Eof(); todas.Next())
        if (todas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed() == chave)
            throw uQD_Classes::EValidationError(QString::fromUtf8(
                "Já foi informado um registro com essa mesma chave de acesso, verifique e tente novamente."));
}

void TfrmCustomLanNotaFiscal::VincularReferencia(TDataSet& Ref) {
    if (!Connection || Carregando()) return;
    if (const auto id = ReferenciasNota::NotaDaReferencia(Ref)) Ref.FieldByName(QStringLiteral("NOTA_ID_REF")).SetValue(*id);
}

void TfrmCustomLanNotaFiscal::LimparReferencias() {
    for (TClientDataSet* v : {&cdsRefNFE, &cdsRefNF, &cdsRefNFP, &cdsRefCTe, &cdsRefECF}) v->CheckBrowseMode();
    cdsNotasRef.CheckBrowseMode();
    cdsNotasRef.MergeChangeLog();
    cdsNotasRef.EmptyDataSet();
}

bool TfrmCustomLanNotaFiscal::PesquisarReferencia(QWidget* Foco) {
    auto coluna = [](TDBGrid* G) {
        TColumn* c = G ? G->SelectedField() : nullptr;
        return c ? c->FieldName().toUpper() : QString();
    };
    if (Foco == dbgRefNFe && coluna(dbgRefNFe) == QStringLiteral("CHAVE_ACESSO")) {
        IBundlePtr dados;
        if (!TfrmDlgPesquisaNFe::Pesquisar(dados)) return true;
        ReferenciasNota::EditarVisao(cdsRefNFE);
        cdsRefNFE.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetValue(dados->GetVariant(QStringLiteral("chave_acesso")));
    } else if (Foco == dbgRefNF && coluna(dbgRefNF) == QStringLiteral("DOCUMENTO")) {
        ReferenciasNota::PreencherDaNota(cdsRefNF);
    } else if (Foco == dbgRefNFP && coluna(dbgRefNFP) == QStringLiteral("DOCUMENTO")) {
        ReferenciasNota::PreencherDaNota(cdsRefNFP);
    } else if (Foco == dbgRefCTe && coluna(dbgRefCTe) == QStringLiteral("CHAVE_ACESSO")) {
        ReferenciasNota::PreencherDoConhecimento(cdsRefCTe);
    } else if (Foco == dbgRefECF && coluna(dbgRefECF) == QStringLiteral("NUM_COO")) {
        IBundlePtr dados;
        if (!TfrmDlgPesquisaNotaSaida::Pesquisar(dados, 0x3E7FF)) return true;
        ReferenciasNota::EditarVisao(cdsRefECF);
        cdsRefECF.FieldByName(QStringLiteral("NUM_COO")).SetAsString(VarToStr(dados->GetVariant(QStringLiteral("documento"))));
        cdsRefECF.FieldByName(QStringLiteral("MODELO")).SetAsString(QStringLiteral("2D"));
        cdsRefECF.FieldByName(QStringLiteral("NUM_ECF")).SetValue(dados->GetVariant(QStringLiteral("num_ecf")));
    } else {
        return false;
    }
    return true;
}
