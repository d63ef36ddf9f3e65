#pragma once

#include "board/levels/level_goals.h"

namespace Mossgrove {

/// Fills one part of the win panel.
class CmdDisplay {
public:
    virtual ~CmdDisplay() = default;
    virtual void Execute(Text& field, const std::string& text) = 0;
    virtual void Execute(const Sequence& /*sequence*/, int /*duration*/) {}
};

/// Writes the funds.
class CmdDisplayFund : public CmdDisplay {
public:
    using CmdDisplay::Execute;
    void Execute(Text& field, const std::string& text) override { field.text = text; }
};

/// Shows nothing.
class CmdStairSequence : public CmdDisplay {
public:
    using CmdDisplay::Execute;
    void Execute(Text& /*field*/, const std::string& /*text*/) override {}
};

/// Writes a sentence, and adds pictures to a grid, where they appear a second apart.
class CmdDisplayIcons : public CmdDisplay {
public:
    using CmdDisplay::Execute;
    void Execute(Text& field, const std::string& text) override;

protected:
    CmdDisplayIcons(GridLayout& grid, Template& icon) : flexibleGridLayout(grid), iconTemplate(icon) {}
    std::vector<Ref<Sprite>> pictures;

private:
    Ref<GridLayout> flexibleGridLayout;
    Ref<Template> iconTemplate;
};

/// Shows the trees that were grown.
class CmdDisplayFunds : public CmdDisplayIcons {
public:
    CmdDisplayFunds(const BlockGoals& goals, GridLayout& grid, Template& icon);
};

/// Shows the animals that were saved.
class CmdDisplayAnimals : public CmdDisplayIcons {
public:
    CmdDisplayAnimals(const AnimalGoals& goals, GridLayout& grid, Template& icon);
};

}  // namespace Mossgrove
