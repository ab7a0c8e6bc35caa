#include "fmDlgConContrib.h"

#include "fmDlgConStatusNFe.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <KitXmlBase.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uNFe_Controlador.h>
#include <uNFe_Util.h>
#include <ztButton.h>

#include <QDate>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace fmDlgConContrib_impl {

QString TextoCad(const TKitXmlElement& Pai, const char* Nome) {
    return Pai ? Pai.FirstChild(QLatin1String(Nome)).Text().trimmed() : QString();
}

// The registry's dates are plain "yyyy-mm-dd".
QString DataCad(const QString& Texto) {
    const QDate d = QDate::fromString(Texto.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : Texto;
}

void Cadastro(const TKitXmlElement& Cad, QStringList& Linhas) {
    Linhas << QStringLiteral("IE           : ") + TextoCad(Cad, "IE");
    const QString cnpj = TextoCad(Cad, "CNPJ");
    Linhas << (cnpj.size() == 14 ? QStringLiteral("CNPJ         : ") + cnpj
                                 : QStringLiteral("CPF          : ") + TextoCad(Cad, "CPF"));
    Linhas << QStringLiteral("UF           : ") + TextoCad(Cad, "UF");
    Linhas << QString::fromUtf8("Situação     : ") +
                  (TextoCad(Cad, "cSit") == u"0" ? QString::fromUtf8("Não Habilitado") : QStringLiteral("Habilitado"));
    Linhas << QStringLiteral("Indicador    : ") + TextoCad(Cad, "indCredNFe");
    Linhas << QStringLiteral("Nome         : ") + TextoCad(Cad, "xNome");
    Linhas << QStringLiteral("Fantasia     : ") + TextoCad(Cad, "xFant");
    Linhas << QStringLiteral("Regime Apur. : ") + TextoCad(Cad, "xRegApur");
    Linhas << QStringLiteral("CNAE         : ") + TextoCad(Cad, "CNAE");
    for (auto [rotulo, nome] : {std::pair{"Dt. Ini Atv. : ", "dIniAtiv"}, std::pair{"Dt. Ult Sit. : ", "dUltSit"},
                                std::pair{"Dt. Baixa    : ", "dBaixa"}}) {
        const QString valor = TextoCad(Cad, nome);
        if (!valor.isEmpty()) Linhas << QLatin1String(rotulo) + DataCad(valor);
    }
    Linhas << QStringLiteral("Endereço ----");
    const TKitXmlElement ender = Cad.FirstChild(QStringLiteral("ender"));
    Linhas << QStringLiteral("Logradouro   : ") + TextoCad(ender, "xLgr");
    Linhas << QStringLiteral("Numero       : ") + TextoCad(ender, "nro");
    Linhas << QStringLiteral("Complemento  : ") + TextoCad(ender, "xCpl");
    Linhas << QStringLiteral("Bairro       : ") + TextoCad(ender, "xBairro");
    Linhas << QStringLiteral("Municipio    : ") + TextoCad(ender, "xMun");
    Linhas << QStringLiteral("CEP          : ") + TextoCad(ender, "CEP");
    Linhas << QStringLiteral("-------------------------------------------------");
}

}  // namespace fmDlgConContrib_impl

using namespace fmDlgConContrib_impl;

TfrmDlgConContrib::TfrmDlgConContrib(QWidget* Owner) : TfrmCustomMDI(Owner) { CriarComponentes(); }

void TfrmDlgConContrib::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgConContrib"));
    SetCaption(QStringLiteral("Consulta de Contribuinte"));
    SetClientSize(620, 480);
    auto* coluna = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    auto* lblCNPJ = new QLabel(QStringLiteral("CNPJ"), this);
    edtCNPJ = new TztEdit(this, QStringLiteral("edtCNPJ"));
    edtCNPJ->SetMaxLength(18);
    edtCNPJ->setFixedWidth(170);
    edtCNPJ->setToolTip(QStringLiteral("F3 pesquisa o fornecedor"));
    lblCNPJ->setBuddy(edtCNPJ);
    btnPesquisar = new TztButton(this, QStringLiteral("btnPesquisar"));
    btnPesquisar->SetCaption(QStringLiteral("..."));
    btnPesquisar->setFixedWidth(32);
    btnPesquisar->setToolTip(QStringLiteral("Pesquisar fornecedor"));
    btnConsultar = new TztButton(this, QStringLiteral("btnConsultar"));
    btnConsultar->SetCaption(QStringLiteral("&Consultar"));
    linha->addWidget(lblCNPJ);
    linha->addWidget(edtCNPJ);
    linha->addWidget(btnPesquisar);
    linha->addWidget(btnConsultar);
    linha->addStretch(1);
    coluna->addLayout(linha);
    memResposta = new QPlainTextEdit(this);
    memResposta->setObjectName(QStringLiteral("memResposta"));
    memResposta->setReadOnly(true);
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    memResposta->setFont(fixa);
    coluna->addWidget(memResposta, 1);
    setTabOrder(edtCNPJ, btnPesquisar);
    setTabOrder(btnPesquisar, btnConsultar);
    setTabOrder(btnConsultar, memResposta);
    Ligar(btnPesquisar, &QPushButton::clicked, this, &TfrmDlgConContrib::btnPesquisarClick);
    Ligar(btnConsultar, &QPushButton::clicked, this, &TfrmDlgConContrib::btnConsultarClick);
}

void TfrmDlgConContrib::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtCNPJ) {
        Key = 0;
        btnPesquisarClick();
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}

void TfrmDlgConContrib::btnPesquisarClick() {
    ExigirDireito(QStringLiteral("FORNECEDORES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (TfrmDlgPesquisaForn::Pesquisar(dados) && dados) edtCNPJ->setText(dados->GetString(QStringLiteral("cpf_cnpj")));
}

void TfrmDlgConContrib::btnConsultarClick() {
    std::unique_ptr<TKitXmlDocument> resposta;
    {
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Contatando Web Service da SEFAZ, Aguarde..."));
        const auto fechar = qScopeGuard([status] { FecharStatus(status); });
        const QString digitos = FiltrarCaracteres(edtCNPJ->text(), QStringLiteral("0123456789"), false);
        resposta = ControladorConsultas(*Config->CriarControladorNFe()).ConsultarCadastro(digitos);
    }
    memResposta->clear();
    if (resposta) memResposta->setPlainText(LinhasDaResposta(*resposta).join(u'\n'));
}

QStringList TfrmDlgConContrib::LinhasDaResposta(const TKitXmlDocument& Resposta) {
    const TKitXmlElement inf = Resposta.Root().FirstChild(QStringLiteral("infCons"));
    QStringList linhas{QString::fromUtf8("Descrição    : ") + TextoCad(inf, "xMotivo"),
                       QStringLiteral("Status       : ") + TextoCad(inf, "cStat")};
    if (TextoCad(inf, "cStat") == u"111")
        for (TKitXmlElement cad = inf.FirstChild(QStringLiteral("infCad")); cad;
             cad = cad.NextSibling(QStringLiteral("infCad")))
            Cadastro(cad, linhas);
    return linhas;
}
