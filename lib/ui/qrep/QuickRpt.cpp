#include "QuickRpt.h"

#include "QRPreview.h"

#include <DB.h>
#include <SysUtils.h>
#include <System.h>

#include <QFont>

#include <algorithm>
#include <map>
#include <mutex>

namespace QuickRpt_impl {

// The substitutions the reports rely on for the Windows font names; the test
// main and the program both get them through the first report built.
void SubstituirFontes() {
    static std::once_flag feito;
    std::call_once(feito, [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    });
}

}  // namespace QuickRpt_impl

TQRBand::TQRBand(TQuickRep& Report, TQRBandType BandType, qreal Height, const QString& Name)
    : BandType(BandType), Height(Height), FReport(Report), FName(Name) {}

TQRBand::~TQRBand() = default;

TQRBand* TQRBand::ChildBand() {
    if (!FChild) FChild = std::make_unique<TQRBand>(FReport, rbChild, 0, FName + QStringLiteral("Child"));
    return FChild.get();
}

template <class T>
T* TQRBand::Adicionar(std::unique_ptr<T> Controle) {
    T* p = Controle.get();
    FControls.push_back(std::move(Controle));
    return p;
}

TQRLabel* TQRBand::AddLabel(const QString& Caption, qreal Left, qreal Top, qreal Width) {
    return Adicionar(std::make_unique<TQRLabel>(*this, Caption, Left, Top, Width));
}

TQRDBText* TQRBand::AddDBText(TDataSet& DataSet, const QString& Field, qreal Left, qreal Top, qreal Width) {
    return Adicionar(std::make_unique<TQRDBText>(*this, DataSet, Field, Left, Top, Width));
}

TQRExpr* TQRBand::AddExpr(TQRExpression Expression, qreal Left, qreal Top, qreal Width) {
    TQRExpr* e = Adicionar(std::make_unique<TQRExpr>(*this, std::move(Expression), Left, Top, Width));
    if (e->Expression.Aggregate()) FReport.RegisterAggregate(e->Expression.Aggregate());
    return e;
}

TQRSysData* TQRBand::AddSysData(TQRSysDataType Data, qreal Left, qreal Top, qreal Width, const QString& Text) {
    TQRSysData* s = Adicionar(std::make_unique<TQRSysData>(*this, Data, Left, Top, Width));
    s->Text = Text;
    return s;
}

TQRShape* TQRBand::AddShape(TQRShapeType Shape, qreal Left, qreal Top, qreal Width, qreal Height) {
    return Adicionar(std::make_unique<TQRShape>(*this, Shape, Left, Top, Width, Height));
}

TQRMemo* TQRBand::AddMemo(const QStringList& Lines, qreal Left, qreal Top, qreal Width, qreal Height) {
    TQRMemo* m = Adicionar(std::make_unique<TQRMemo>(*this, Left, Top, Width, Height));
    m->Lines = Lines;
    return m;
}

TQRImage* TQRBand::AddImage(const QImage& Picture, qreal Left, qreal Top, qreal Width, qreal Height) {
    TQRImage* i = Adicionar(std::make_unique<TQRImage>(*this, Left, Top, Width, Height));
    i->Picture = Picture;
    return i;
}

TQRChart* TQRBand::AddChart(const TChartDescription& Chart, qreal Left, qreal Top, qreal Width, qreal Height) {
    return Adicionar(std::make_unique<TQRChart>(*this, Chart, Left, Top, Width, Height));
}

TQRPrintable* TQRBand::AddControl(std::unique_ptr<TQRPrintable> Control) {
    Assert(&Control->Parent() == this, QStringLiteral("TQRBand::AddControl: the control belongs to another band"));
    return Adicionar(std::move(Control));
}

TQRDBImage* TQRBand::AddDBImage(TDataSet& DataSet, const QString& Field, qreal Left, qreal Top, qreal Width,
                                qreal Height) {
    return Adicionar(std::make_unique<TQRDBImage>(*this, DataSet, Field, Left, Top, Width, Height));
}

TQRSubDetail::TQRSubDetail(TQuickRep& Report, const QString& Name, TDataSet& DataSet)
    : TQRBand(Report, rbSubDetail, 0, Name), DataSet(&DataSet) {}

TQRStringsBand::TQRStringsBand(TQuickRep& Report, const QString& Name, qreal Height)
    : TQRBand(Report, rbSubDetail, Height, Name) {}

TQuickRep::TQuickRep() { QuickRpt_impl::SubstituirFontes(); }

TQuickRep::~TQuickRep() = default;

TQRBand* TQuickRep::AddBand(TQRBandType BandType, qreal Height, const QString& Name) {
    FBands.push_back(std::make_unique<TQRBand>(*this, BandType, Height, Name));
    return FBands.back().get();
}

TQRGroup* TQuickRep::AddGroup(const QString& Name, std::function<QVariant()> Expression, TQRBand* FooterBand) {
    TQRBand* cabecalho = AddBand(rbGroupHeader, 0, Name);
    if (FooterBand) FooterBand->BandType = rbGroupFooter;
    FGroups.push_back(std::make_unique<TQRGroup>(TQRGroup{cabecalho, std::move(Expression), FooterBand}));
    return FGroups.back().get();
}

TQRSubDetail* TQuickRep::AddSubDetail(const QString& Name, TDataSet& DataSet) {
    auto b = std::make_unique<TQRSubDetail>(*this, Name, DataSet);
    TQRSubDetail* p = b.get();
    FBands.push_back(std::move(b));
    FSubDetails.push_back(p);
    return p;
}

TQRStringsBand* TQuickRep::AddStringsBand(const QString& Name, qreal Height) {
    auto b = std::make_unique<TQRStringsBand>(*this, Name, Height);
    TQRStringsBand* p = b.get();
    FBands.push_back(std::move(b));
    FSubDetails.push_back(p);
    return p;
}

void TQuickRep::RegisterAggregate(TQRAggregate* Aggregate) {
    if (std::find(FAggregates.begin(), FAggregates.end(), Aggregate) == FAggregates.end())
        FAggregates.push_back(Aggregate);
}

TQRBand* TQuickRep::BandOfType(TQRBandType BandType) const {
    for (const auto& b : FBands)
        if (b->BandType == BandType && b->Enabled) return b.get();
    return nullptr;
}

// The state of one run of Prepare.
struct TQuickRep::TExecucao {
    explicit TExecucao(TQuickRep& Relatorio) : R(Relatorio) {}
    TQuickRep& R;
    TQRPreparedReport Preparado;
    TQRBand* Rodape = nullptr;
    qreal Y = 0;                    // next free line on the page
    qreal AlturaDosCabecalhos = 0;  // where this page's body starts
    std::map<const TQRBand*, int> Impressoes;
    // Per group: its header printed for the current key, so a new page
    // repeats it (when the group asks). Cleared before a footer prints: a
    // footer moved to a new page has no header above it.
    std::vector<bool> GrupoAberto;

    qreal LimiteCorpo() const { return R.Page.HeightPx() - (Rodape ? Rodape->Height : 0); }

    TQRPreparedPage& PaginaAtual() { return Preparado.Pages.back(); }

    // BeforePrint, then the controls; a stretching control grows the
    // instance. False when BeforePrint said no.
    bool Montar(TQRBand& Banda, TQRBandInstance& Instancia) {
        bool imprimir = true;
        if (Banda.BeforePrint) Banda.BeforePrint(Banda, imprimir);
        if (!imprimir) {
            if (Banda.AfterPrint) Banda.AfterPrint(Banda, false);
            return false;
        }
        Instancia.Name = Banda.Name();
        Instancia.Instance = ++Impressoes[&Banda];
        Instancia.BandType = Banda.BandType;
        Instancia.Height = Banda.Height;
        Instancia.Color = Banda.Color;
        Instancia.Items.reserve(Banda.Controls().size());
        for (const auto& c : Banda.Controls()) {
            if (!c->Enabled) continue;
            const size_t antes = Instancia.Items.size();
            c->Print(Instancia);
            if (c->Stretches())
                for (size_t i = antes; i < Instancia.Items.size(); ++i)
                    Instancia.Height = std::max(Instancia.Height, Instancia.Items[i].Rect.bottom());
        }
        return true;
    }

    void Assentar(TQRBand& Banda, TQRBandInstance&& Instancia, qreal Top) {
        Instancia.Top = Top;
        PaginaAtual().Bands.push_back(std::move(Instancia));
        for (const auto& c : Banda.Controls()) c->AfterPrint();
        if (Banda.AfterPrint) Banda.AfterPrint(Banda, true);
    }

    void IniciarPagina() {
        // Pages of a listing hold about as many bands as the one before.
        const size_t bandas = Preparado.Pages.empty() ? 0 : PaginaAtual().Bands.size();
        Preparado.Pages.emplace_back();
        PaginaAtual().Bands.reserve(bandas);
        ++R.FPageNumber;
        Y = 0;
        if (TQRBand* b = R.BandOfType(rbPageHeader); b && (R.FPageNumber > 1 || R.Options.FirstPageHeader))
            Imprimir(*b, false);
        if (TQRBand* b = R.BandOfType(rbTitle); b && R.FPageNumber == 1) Imprimir(*b, false);
        if (TQRBand* b = R.BandOfType(rbColumnHeader)) Imprimir(*b, false);
        for (size_t g = 0; g < GrupoAberto.size(); ++g)
            if (GrupoAberto[g] && R.FGroups[g]->ReprintOnNewPage) Imprimir(*R.FGroups[g]->Header, false);
        AlturaDosCabecalhos = Y;
    }

    void FecharPagina(bool Ultima) {
        TQRBandInstance rodape;
        if (Rodape && (!Ultima || R.Options.LastPageFooter) && Montar(*Rodape, rodape))
            Assentar(*Rodape, std::move(rodape), R.Page.HeightPx() - rodape.Height);
        if (R.OnPageReady) R.OnPageReady(Preparado, Preparado.PageCount() - 1);
    }

    // The band and its children, each moving to a new page when it does not
    // fit above the page footer (at its stretched height). Headers never
    // break: they start the page.
    bool Imprimir(TQRBand& Banda, bool PodeQuebrar = true) {
        if (!Banda.Enabled) return false;
        TQRBandInstance instancia;
        if (!Montar(Banda, instancia)) return false;
        const qreal altura = instancia.Height;
        if (PodeQuebrar) {
            const bool paginaVazia = Y <= AlturaDosCabecalhos;
            if ((Banda.ForceNewPage && !paginaVazia) || (Y + altura > LimiteCorpo() && !paginaVazia)) {
                FecharPagina(false);
                IniciarPagina();
            }
        }
        Assentar(Banda, std::move(instancia), Y);
        Y += altura;
        if (Banda.Child()) Imprimir(*Banda.Child(), PodeQuebrar);
        return true;
    }

    void ImprimirSubDetalhe(TQRBand& Banda) {
        if (!Banda.Enabled) return;
        if (auto* s = dynamic_cast<TQRStringsBand*>(&Banda)) {
            for (s->FIndex = 0; s->FIndex < s->Items.size(); ++s->FIndex) Imprimir(*s);
            s->FIndex = -1;
            return;
        }
        auto& sub = static_cast<TQRSubDetail&>(Banda);
        TDataSet& ds = *sub.DataSet;
        if (!ds.Active()) ds.Open();
        ds.First();
        if (ds.Eof()) return;
        if (sub.HeaderBand) Imprimir(*sub.HeaderBand);
        for (; !ds.Eof(); ds.Next()) Imprimir(sub);
        if (sub.FooterBand) Imprimir(*sub.FooterBand);
    }
};

TQRPreparedReport TQuickRep::Prepare() {
    TExecucao e(*this);
    e.Preparado.Page = Page;
    FPageNumber = 0;
    FRecordNumber = 0;
    bool imprimir = true;
    if (BeforePrint) BeforePrint(*this, imprimir);
    if (!imprimir) return e.Preparado;
    if (DataSet) {
        if (!DataSet->Active()) DataSet->Open();
        DataSet->First();
    }
    const bool vazio = !DataSet || DataSet->IsEmpty();
    if (vazio && !PrintIfEmpty) return e.Preparado;
    for (TQRAggregate* a : FAggregates) a->Reset();
    e.Rodape = BandOfType(rbPageFooter);

    e.IniciarPagina();
    TQRBand* detalhe = BandOfType(rbDetail);
    std::vector<QVariant> chaves(FGroups.size());
    e.GrupoAberto.assign(FGroups.size(), false);
    auto rodapesAte = [&](size_t Externo) {
        for (size_t g = Externo; g < FGroups.size(); ++g) e.GrupoAberto[g] = false;
        for (size_t g = FGroups.size(); g-- > Externo;)
            if (FGroups[g]->FooterBand) e.Imprimir(*FGroups[g]->FooterBand);
    };
    bool primeiro = true;
    if (!vazio) {
        for (; !DataSet->Eof(); DataSet->Next()) {
            ++FRecordNumber;
            size_t mudou = FGroups.size();
            for (size_t g = 0; g < FGroups.size(); ++g) {
                const QVariant chave = FGroups[g]->Expression();
                if ((primeiro || chave != chaves[g]) && mudou == FGroups.size()) mudou = g;
                chaves[g] = chave;
            }
            if (!primeiro) rodapesAte(mudou);
            for (size_t g = mudou; g < FGroups.size(); ++g) {
                e.Imprimir(*FGroups[g]->Header);
                e.GrupoAberto[g] = true;
            }
            primeiro = false;
            if (detalhe && e.Imprimir(*detalhe))
                for (TQRAggregate* a : FAggregates) a->Accumulate();
            for (TQRBand* s : FSubDetails) e.ImprimirSubDetalhe(*s);
        }
        rodapesAte(0);
    }
    if (TQRBand* b = BandOfType(rbSummary)) e.Imprimir(*b);
    e.FecharPagina(true);

    // "Page n of N": the count is known only now.
    const QString total = QString::number(e.Preparado.PageCount());
    for (TQRPreparedPage& p : e.Preparado.Pages)
        for (TQRBandInstance& b : p.Bands)
            for (TQRPrimitive& i : b.Items)
                if (i.AwaitsPageCount) {
                    i.Text.replace(QRPageCountMark, total);
                    i.AwaitsPageCount = false;
                }
    return std::move(e.Preparado);
}

void TQuickRep::ExportToPdf(const QString& FileName) { Prepare().ExportToPdf(FileName); }

namespace QuickRpt_impl {
TQRPreviewInterface& InterfacePreview() {
    static TQRPreviewInterface i;
    return i;
}
// Without a registered interface the engine's own preview window shows it.
void Mostrar(TQuickRep& Relatorio, bool Modal) {
    if (InterfacePreview())
        InterfacePreview()(Relatorio, Modal);
    else if (Modal)
        QRPreviewModal(Relatorio);
    else
        QRPreview(Relatorio);
}
}  // namespace QuickRpt_impl

void QRSetPreviewInterface(TQRPreviewInterface Interface) { QuickRpt_impl::InterfacePreview() = std::move(Interface); }

void TQuickRep::Preview() { QuickRpt_impl::Mostrar(*this, false); }

void TQuickRep::PreviewModal() { QuickRpt_impl::Mostrar(*this, true); }

void TQuickRep::Print() { QRPrint(*this); }
