// The documents a note refers to: the NF-e it returns or complements, model-1
// and producer notes, freight bills and coupons. One list (cdsNotasRef) seen
// through five views, one per kind, each with its own columns, checks and F3
// search; a reference naming a note of this system is linked to it.
#include "fmCustomEmiNotaFiscal.h"
#include "DBCampos.h"

#include "fmDlgPesquisaNotas.h"
#include "uReferenciasNota.h"

#include <DBGrids.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <uNFe_Util.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmCustomEmiNotaFiscalReferencias_impl {

// The searchable column's colour (the old clMoneyGreen).
const QColor VerdeDinheiro(0xC0, 0xDC, 0xC0);


struct TVisao {
    const char* Tipo;
    const char* Titulo;  // the sub-page
    const char* CampoPesquisa;
    std::initializer_list<std::pair<const char*, const char*>> Colunas;  // field, caption
};

const TVisao Visoes[] = {
    {"NFE", "Nota Fiscal Eletrônica", "CHAVE_ACESSO", {{"CHAVE_ACESSO", "Chave de Acesso *"}}},
    {"NF",
     "Nota Fiscal 1",
     "DOCUMENTO",
     {{"DOCUMENTO", "No. Documento *"},
      {"SERIE", "Série"},
      {"MODELO", "Modelo"},
      {"UF", "UF"},
      {"AAMM", "Ano/Mês"},
      {"CNPJ", "CNPJ"}}},
    {"NFP",
     "Nota Fiscal Produtor",
     "DOCUMENTO",
     {{"DOCUMENTO", "No. Documento *"},
      {"SERIE", "Série"},
      {"MODELO", "Modelo"},
      {"UF", "UF"},
      {"AAMM", "Ano/Mês"},
      {"CNPJ", "CNPJ"},
      {"CPF", "CPF"},
      {"IE", "Inscr. Estadual"}}},
    {"CTE", "Conhecimento Transporte", "CHAVE_ACESSO", {{"CHAVE_ACESSO", "Chave de Acesso *"}}},
    {"ECF", "Cupom Fiscal", "NUM_COO", {{"NUM_COO", "No. COO *"}, {"MODELO", "Modelo"}, {"NUM_ECF", "No. ECF"}}},
};

// Each column wide enough for its longest value and caption.
int LarguraColuna(const QString& Campo) {
    static const QHash<QString, int> larguras{{QStringLiteral("CHAVE_ACESSO"), 340}, {QStringLiteral("DOCUMENTO"), 110},
                                              {QStringLiteral("SERIE"), 50},         {QStringLiteral("MODELO"), 60},
                                              {QStringLiteral("UF"), 40},            {QStringLiteral("AAMM"), 70},
                                              {QStringLiteral("CNPJ"), 130},         {QStringLiteral("CPF"), 110},
                                              {QStringLiteral("IE"), 120},           {QStringLiteral("NUM_COO"), 90},
                                              {QStringLiteral("NUM_ECF"), 70}};
    return larguras.value(Campo, 100);
}

void ValidarModelo(TField& Campo, const char* Aceitos, const char* Mensagem) {
    if (CampoEmBranco(Campo)) return;
    if (!QString::fromLatin1(Aceitos).split(u',').contains(Campo.AsString()))
        throw uQD_Classes::EValidationError(Format(QString::fromUtf8(Mensagem), {Campo.AsString()}));
}

}  // namespace fmCustomEmiNotaFiscalReferencias_impl

using namespace fmCustomEmiNotaFiscalReferencias_impl;

void TfrmCustomEmiNotaFiscal::CriarAbasReferencias(QTabWidget& Paginas) {
    TDBGrid** grades[] = {&dbgRefNFe, &dbgRefNF, &dbgRefNFP, &dbgRefCTe, &dbgRefECF};
    TDataSource* fontes[] = {&DSRefNFe, &DSRefNF, &DSRefNFP, &DSRefCTe, &DSRefECF};
    const char* nomes[] = {"dbgRefNFe", "dbgRefNF", "dbgRefNFP", "dbgRefCTe", "dbgRefECF"};
    for (int k = 0; k < 5; ++k) {
        const TVisao& v = Visoes[k];
        auto* g = new TDBGrid(&Paginas, QLatin1String(nomes[k]));
        g->SetDataSource(fontes[k]);
        for (const auto& [campo, titulo] : v.Colunas) {
            TColumn& c = g->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo));
            c.SetWidth(LarguraColuna(QLatin1String(campo)));
        }
        const QString pesquisa = QLatin1String(v.CampoPesquisa);
        g->OnGetCellStyle = [pesquisa](int, TColumn& Coluna, TCellStyle& Estilo) {
            if (Coluna.FieldName().compare(pesquisa, Qt::CaseInsensitive) == 0) Estilo.Background = VerdeDinheiro;
        };
        Paginas.addTab(g, QString::fromUtf8(v.Titulo));
        *grades[k] = g;
    }
    Paginas.setCurrentWidget(dbgRefNFe);
    if (auto* layout = Paginas.parentWidget() ? Paginas.parentWidget()->layout() : nullptr) {
        auto* aviso = new QLabel(QString::fromUtf8("* Campos marcados com asterisco(*) permite que seja realizado a "
                                                   "pesquisa pressionando a tecla F3."),
                                 Paginas.parentWidget());
        aviso->setObjectName(QStringLiteral("lblAvisoPesquisaRef"));
        layout->addWidget(aviso);
    }
}

// The five views: each a second cursor on the list, filtered to its kind,
// numbering its new rows from ProximaReferencia.
void TfrmCustomEmiNotaFiscal::LigarEventosComplementares() {
    cdsItens.BeforePost = [this](TDataSet&) { cdsItensBeforePost(); };
    for (auto* evento : {&cdsDados.AfterInsert, &cdsDados.AfterCancel})
        *evento = [this, antes = *evento](TDataSet& D) {
            if (antes) antes(D);
            ProximaReferencia = 1;
        };
    cdsNotasRef.OnNewRecord = [this](TDataSet& D) {
        D.FieldByName(QStringLiteral("REF_ID")).SetAsInteger(ProximaReferencia++);
    };
    TClientDataSet* visoes[] = {&cdsRefNFE, &cdsRefNF, &cdsRefNFP, &cdsRefCTe, &cdsRefECF};
    TDataSource* fontes[] = {&DSRefNFe, &DSRefNF, &DSRefNFP, &DSRefCTe, &DSRefECF};
    for (int k = 0; k < 5; ++k) {
        TClientDataSet& v = *visoes[k];
        const QString tipo = QLatin1String(Visoes[k].Tipo);
        v.setObjectName(QStringLiteral("cdsRef") + tipo);
        v.CloneCursor(cdsNotasRef, true);
        v.OnFilterRecord = [tipo](TDataSet& D, bool& Aceitar) {
            Aceitar = D.FieldByName(QStringLiteral("TIPO")).AsString() == tipo;
        };
        v.SetFiltered(true);
        fontes[k]->SetDataSet(&v);
        v.BeforeInsert = [this](TDataSet&) {
            if (cdsItens.IsEmpty())
                throw uQD_Classes::EValidationError(
                    QStringLiteral("Erro: Informe os dados do documento e o(s) iten(s) e tente novamente"));
        };
        v.OnNewRecord = [this, tipo](TDataSet& D) {
            D.FieldByName(QStringLiteral("REF_ID")).SetAsInteger(ProximaReferencia++);
            D.FieldByName(QStringLiteral("TIPO")).SetAsString(tipo);
            if (tipo == QStringLiteral("NF")) D.FieldByName(QStringLiteral("MODELO")).SetAsString(QStringLiteral("01"));
        };
        auto campo = [&v](const char* Nome) -> TField& { return v.FieldByName(QLatin1String(Nome)); };
        if (tipo == QStringLiteral("NFE") || tipo == QStringLiteral("CTE"))
            campo("CHAVE_ACESSO").OnValidate = [](TField& F) { ValidarChaveAcessoRef(F); };
        if (tipo == QStringLiteral("NF") || tipo == QStringLiteral("NFP"))
            campo("CNPJ").OnValidate = [](TField& F) {
                if (!CampoEmBranco(F) && !TCNPJ::EhValido(F.AsString(), false))
                    throw uQD_Classes::EValidationError(QString::fromUtf8("O CNPJ informado é inválido."));
            };
        if (tipo == QStringLiteral("NFP")) {
            campo("CPF").OnValidate = [](TField& F) {
                if (!CampoEmBranco(F) && !TCPF::EhValido(F.AsString(), false))
                    throw uQD_Classes::EValidationError(QString::fromUtf8("O CPF informado é inválido."));
            };
            campo("MODELO").OnValidate = [](TField& F) {
                ValidarModelo(F, "04,01",
                              "Modelo (%s) inválido! \r\n\r\nPreencher com: \r\n  04 – NF de Produtor; \r\n  01 - NF "
                              "avulsa.");
            };
        }
        if (tipo == QStringLiteral("ECF"))
            campo("MODELO").OnValidate = [](TField& F) {
                ValidarModelo(F, "2B,2C,2D",
                              "Modelo (%s) inválido! \r\n\r\nPreencher com: \r\n  2B - Cupom Fiscal emitido por "
                              "máquina registradora (não ECF); \r\n  2C - Cupom Fiscal PDV; \r\n  2D - Cupom Fiscal "
                              "(emitido por ECF).");
            };
        // The grid's typing: model letters are upper case.
        if (tipo == QStringLiteral("NF") || tipo == QStringLiteral("NFP") || tipo == QStringLiteral("ECF"))
            campo("MODELO").OnSetText = [](TField& F, const QString& Texto) { F.SetAsString(Texto.toUpper()); };
        QStringList vinculo;
        if (tipo == QStringLiteral("NFE")) vinculo = {QStringLiteral("CHAVE_ACESSO")};
        if (tipo == QStringLiteral("NF"))
            vinculo = QStringLiteral("DOCUMENTO,SERIE,MODELO,UF,AAMM,CNPJ").split(u',');
        if (tipo == QStringLiteral("ECF")) vinculo = QStringLiteral("NUM_COO,MODELO,NUM_ECF").split(u',');
        for (const QString& nome : vinculo)
            v.FieldByName(nome).OnChange = [this, &v](TField&) { VincularReferencia(v); };
    }
    TField& anp = cdsItens.FieldByName(QStringLiteral("cod_anp"));
    anp.OnChange = [this, antes = anp.OnChange](TField& F) {
        if (antes) antes(F);
        CodANPAlterado();
    };
    TField& vendedor = cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR"));
    vendedor.OnChange = [this, antes = vendedor.OnChange](TField& F) {
        if (antes) antes(F);
        VendedorAlterado();
    };
    DSDados.OnDataChange = [this, antes = DSDados.OnDataChange](QObject* Sender, TField* F) {
        if (antes) antes(Sender, F);
        MostrarEnderecos(F);
    };
}

void TfrmCustomEmiNotaFiscal::ValidarChaveAcessoRef(TField& Campo) {
    if (CampoEmBranco(Campo)) return;
    static const QRegularExpression formato(QStringLiteral("^[0-9]{6}[A-Z0-9]{12}[0-9]{26}$"));
    const QString chave = Campo.AsString();
    if (!formato.match(chave).hasMatch() || !ValidarChaveAcesso(chave))
        throw uAppCore::EValidationError(QStringLiteral("Chave de acesso inválida"));
}

void TfrmCustomEmiNotaFiscal::VincularReferencia(TDataSet& Ref) {
    if (!Connection || FRecuperando) return;
    if (const auto id = ReferenciasNota::NotaDaReferencia(Ref)) Ref.FieldByName(QStringLiteral("NOTA_ID_REF")).SetValue(*id);
}

void TfrmCustomEmiNotaFiscal::LimparNotasRef() {
    for (TClientDataSet* v : {&cdsRefNFE, &cdsRefNF, &cdsRefNFP, &cdsRefCTe, &cdsRefECF}) v->Cancel();
    cdsNotasRef.Cancel();
    cdsNotasRef.EmptyDataSet();
}

void TfrmCustomEmiNotaFiscal::PesquisarRefNFe() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaNFe::Pesquisar(dados)) return;
    ReferenciasNota::EditarVisao(cdsRefNFE);
    cdsRefNFE.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetValue(dados->GetVariant(QStringLiteral("chave_acesso")));
}

void TfrmCustomEmiNotaFiscal::PesquisarRefECF() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaNotaSaida::Pesquisar(dados, 0x3E7FF)) return;
    ReferenciasNota::EditarVisao(cdsRefECF);
    cdsRefECF.FieldByName(QStringLiteral("NUM_COO")).SetAsString(VarToStr(dados->GetVariant(QStringLiteral("documento"))));
    cdsRefECF.FieldByName(QStringLiteral("MODELO")).SetAsString(QStringLiteral("2D"));
    const QVariant ecf = dados->GetVariant(QStringLiteral("num_ecf"));
    if (!VarToStr(ecf).trimmed().isEmpty()) cdsRefECF.FieldByName(QStringLiteral("NUM_ECF")).SetValue(ecf);
}

void TfrmCustomEmiNotaFiscal::PesquisarRefNF() { ReferenciasNota::PreencherDaNota(cdsRefNF); }

void TfrmCustomEmiNotaFiscal::PesquisarRefNFP() { ReferenciasNota::PreencherDaNota(cdsRefNFP); }

void TfrmCustomEmiNotaFiscal::PesquisarRefCTe() { ReferenciasNota::PreencherDoConhecimento(cdsRefCTe); }

bool TfrmCustomEmiNotaFiscal::TeclaF3Complementar() {
    QWidget* foco = focusWidget();
    auto coluna = [](TDBGrid* G) {
        TColumn* c = G ? G->SelectedField() : nullptr;
        return c ? c->FieldName().toUpper() : QString();
    };
    if (foco && foco == edtCodVendedor) {
        PesquisarVendedor();
        return true;
    }
    if (foco && foco == dbgItems && coluna(dbgItems) == QStringLiteral("COD_ANP")) {
        PesquisarANP();
        return true;
    }
    const struct {
        TDBGrid* Grade;
        const char* Coluna;
        void (TfrmCustomEmiNotaFiscal::*Pesquisar)();
    } refs[] = {{dbgRefNFe, "CHAVE_ACESSO", &TfrmCustomEmiNotaFiscal::PesquisarRefNFe},
                {dbgRefNF, "DOCUMENTO", &TfrmCustomEmiNotaFiscal::PesquisarRefNF},
                {dbgRefNFP, "DOCUMENTO", &TfrmCustomEmiNotaFiscal::PesquisarRefNFP},
                {dbgRefCTe, "CHAVE_ACESSO", &TfrmCustomEmiNotaFiscal::PesquisarRefCTe},
                {dbgRefECF, "NUM_COO", &TfrmCustomEmiNotaFiscal::PesquisarRefECF}};
    for (const auto& r : refs)
        if (foco && foco == r.Grade && coluna(r.Grade) == QLatin1String(r.Coluna)) {
            (this->*r.Pesquisar)();
            return true;
        }
    return false;
}
